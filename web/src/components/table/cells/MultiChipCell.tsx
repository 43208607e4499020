// The first few values as chips, and a count of the rest.
import { Chip } from "../../primitives/Chip/Chip";
import type { Tone } from "../../primitives/tonePalette";
import { CellBox, type CellAlign, type CellStyleProps } from "./CellBox";
import { EmptyCell } from "./EmptyCell";
import { toneOf } from "./toneOf";

export interface MultiChipCellProps extends CellStyleProps {
  value?: readonly string[] | null;
  toneByValue?: Readonly<Record<string, Tone>>;
  defaultTone?: Tone;
  maxVisible?: number;
  align?: CellAlign;
}

export function MultiChipCell({
  value,
  toneByValue,
  defaultTone = "neutral",
  maxVisible = 2,
  align = "left",
  className,
  style,
}: MultiChipCellProps) {
  if (!value || value.length === 0) return <EmptyCell align={align} className={className} style={style} />;
  const shown = value.slice(0, Math.max(0, maxVisible));
  const rest = value.length - shown.length;
  return (
    <CellBox align={align} className={className} style={style}>
      <div className="flex min-w-0 flex-nowrap items-center gap-1 overflow-hidden">
        {shown.map((text, index) => (
          <Chip key={`${index}:${text}`} size="sm" tone={toneOf(toneByValue, text, defaultTone)} className="shrink-0">
            {text}
          </Chip>
        ))}
        {rest > 0 && (
          <Chip size="sm" tone="neutral" className="shrink-0">
            {`+${rest}`}
          </Chip>
        )}
      </div>
    </CellBox>
  );
}
