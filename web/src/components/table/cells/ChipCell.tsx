// A small chip whose tone is looked up from its value.
import { Chip } from "../../primitives/Chip/Chip";
import type { Tone } from "../../primitives/tonePalette";
import { CellBox, type CellAlign, type CellStyleProps } from "./CellBox";
import { EmptyCell } from "./EmptyCell";
import { toneOf } from "./toneOf";

export interface ChipCellProps extends CellStyleProps {
  value?: string | null;
  tone?: Tone;
  toneByValue?: Readonly<Record<string, Tone>>;
  align?: CellAlign;
}

export function ChipCell({ value, tone, toneByValue, align = "left", className, style }: ChipCellProps) {
  if (value === null || value === undefined) return <EmptyCell align={align} className={className} style={style} />;
  return (
    <CellBox align={align} className={className} style={style}>
      <Chip size="sm" tone={toneOf(toneByValue, value, tone ?? "neutral")}>
        {value}
      </Chip>
    </CellBox>
  );
}
