// A small cover thumbnail that opens the image whole unless the lightbox is turned off.
import { ImageLightbox } from "../../primitives/ImageLightbox";
import { CellBox, type CellAlign, type CellStyleProps } from "./CellBox";
import { EmptyCell } from "./EmptyCell";

export interface ImageCellProps extends CellStyleProps {
  src?: string | null;
  alt?: string;
  width?: number;
  height?: number;
  enableLightbox?: boolean;
  align?: CellAlign;
}

export function ImageCell({
  src,
  alt = "Image",
  width = 32,
  height = 32,
  enableLightbox = true,
  align = "center",
  className,
  style,
}: ImageCellProps) {
  if (!src) return <EmptyCell align={align} className={className} style={style} />;
  return (
    <CellBox align={align} className={className} style={style}>
      <div className="shrink-0 overflow-hidden rounded-[var(--radius-sm)]" style={{ width, height }}>
        {enableLightbox ? <ImageLightbox src={src} alt={alt} /> : <img src={src} alt={alt} className="h-full w-full object-cover" />}
      </div>
    </CellBox>
  );
}
