#pragma name UI/BGBlur
#include "blur"
