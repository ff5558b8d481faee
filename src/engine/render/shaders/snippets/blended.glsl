// The state of something see-through that shows both its faces.
#pragma queue transparent
#pragma blend alpha
#pragma cull off
#pragma depth_write off
