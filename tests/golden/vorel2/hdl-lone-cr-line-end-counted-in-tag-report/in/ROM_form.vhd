x{begin template}
{XY}
