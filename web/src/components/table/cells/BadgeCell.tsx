// A badge whose palette is looked up from its value.
import { Badge } from "../../primitives/Badge/Badge";
import type { Tone } from "../../primitives/tonePalette";
import { CellBox, type CellAlign, type CellStyleProps } from "./CellBox";
import { EmptyCell } from "./EmptyCell";
import { toneOf } from "./toneOf";

export interface BadgeCellProps extends CellStyleProps {
  value?: string | null;
  paletteByValue?: Readonly<Record<string, Tone>>;
  solid?: boolean;
  size?: "sm" | "md";
  align?: CellAlign;
}

export function BadgeCell({ value, paletteByValue, solid, size = "sm", align = "left", className, style }: BadgeCellProps) {
  if (value === null || value === undefined) return <EmptyCell align={align} className={className} style={style} />;
  return (
    <CellBox align={align} className={className} style={style}>
      <Badge palette={toneOf(paletteByValue, value, "neutral")} solid={solid} size={size}>
        {value}
      </Badge>
    </CellBox>
  );
}
