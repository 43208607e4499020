// A formatted number in tabular figures.
import { useTableDensity } from "../unified/tableDensity";
import { CellBox, densityText, type CellAlign, type CellStyleProps } from "./CellBox";
import { formatCellNumber, type NumberFormatOptions } from "./cellFormat";
import { EmptyCell } from "./EmptyCell";

export interface NumberCellProps extends CellStyleProps, Omit<NumberFormatOptions, "locale"> {
  value?: number | null;
  align?: CellAlign;
}

export function NumberCell({ value, format, unit, currencySymbol, decimals, align = "right", className, style }: NumberCellProps) {
  const density = useTableDensity();
  if (value === null || value === undefined) return <EmptyCell align={align} className={className} style={style} />;
  return (
    <CellBox align={align} className={className} style={style}>
      <span className="truncate text-[var(--text-pri)] tabular-nums" style={densityText(density)}>
        {formatCellNumber(value, { format, unit, currencySymbol, decimals })}
      </span>
    </CellBox>
  );
}
