// Platform layer translation unit anchor.
