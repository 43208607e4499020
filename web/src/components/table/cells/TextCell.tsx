// One line of text, cut with an ellipsis; with a width limit the whole value shows on hover.
import { Tooltip, TooltipContent, TooltipProvider, TooltipTrigger } from "../../primitives/Tooltip";
import { useTableDensity } from "../unified/tableDensity";
import { CellBox, densityText, type CellAlign, type CellStyleProps } from "./CellBox";
import { EmptyCell } from "./EmptyCell";

export interface TextCellProps extends CellStyleProps {
  value?: string | null;
  maxWidth?: number;
  align?: CellAlign;
}

export function TextCell({ value, maxWidth, align = "left", className, style }: TextCellProps) {
  const density = useTableDensity();
  if (value === null || value === undefined) return <EmptyCell align={align} className={className} style={style} />;
  const text = (
    <span className="block min-w-0 truncate text-[var(--text-pri)]" style={{ ...densityText(density), maxWidth }}>
      {value}
    </span>
  );
  return (
    <CellBox align={align} className={className} style={{ flexShrink: 1, ...style }}>
      {maxWidth === undefined ? (
        text
      ) : (
        <TooltipProvider delayDuration={400}>
          <Tooltip>
            <TooltipTrigger asChild>{text}</TooltipTrigger>
            <TooltipContent>{value}</TooltipContent>
          </Tooltip>
        </TooltipProvider>
      )}
    </CellBox>
  );
}
