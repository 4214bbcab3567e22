// The control layer: the one place that knows Qt's widget details.
