// A date as the locale writes it, as an ISO day, with its time, or relative to now.
import { useTableDensity } from "../unified/tableDensity";
import { CellBox, densityText, type CellAlign, type CellStyleProps } from "./CellBox";
import { formatCellDate, type DateFormat } from "./cellFormat";
import { EmptyCell } from "./EmptyCell";

export interface DateCellProps extends CellStyleProps {
  value?: Date | string | null;
  format?: DateFormat;
  align?: CellAlign;
}

export function DateCell({ value, format = "date", align = "left", className, style }: DateCellProps) {
  const density = useTableDensity();
  if (value === null || value === undefined) return <EmptyCell align={align} className={className} style={style} />;
  return (
    <CellBox align={align} className={className} style={style}>
      <span className="truncate text-[var(--text-pri)]" style={densityText(density)}>
        {formatCellDate(value, format)}
      </span>
    </CellBox>
  );
}
