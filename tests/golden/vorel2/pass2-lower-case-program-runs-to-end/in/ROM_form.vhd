{begin template}
-- {name} {00}
