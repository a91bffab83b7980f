{begin template}
five => X"{5}",
zero => X"{}",
