// A box that fills its parent and draws its chart only once it has a real size.
import type { ReactNode } from "react";

import { useElementSize } from "./useContainerWidth";

export function MeasuredChartBox({ children }: { children: (size: { width: number; height: number }) => ReactNode }) {
  const { ref, width, height } = useElementSize<HTMLDivElement>();
  return (
    <div ref={ref} className="min-h-0 w-full flex-1">
      {width > 0 && height > 0 ? children({ width, height }) : null}
    </div>
  );
}
