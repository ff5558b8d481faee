#pragma once

/// Describes every class of the engine and the services, and registers the loaders. Later calls do nothing.
void RegisterAllTypes();

/// Tells the services of the current world what they need of the services that are built on them.
void ConnectServices();
