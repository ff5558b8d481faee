#pragma once

/// Describes every class of the engine and the services, and registers the loaders. Later calls do nothing.
void RegisterAllTypes();
