// placeholder until the hub lands
