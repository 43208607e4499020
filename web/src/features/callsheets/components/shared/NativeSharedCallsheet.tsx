// A natively published call sheet as its paged document, laid out at the sheet's own width and
// scaled down as a whole on narrower screens, so a phone shows the page as printed.
import { useEffect, useLayoutEffect, useMemo, useState } from "react";

import { TimeFormatContext } from "@/lib/time/TimeFormatScope";

import { snapshotTimeFormat, snapshotToLiveData, type CallsheetSnapshot } from "../../model/snapshot";
import { CallsheetDocument } from "../document/CallsheetDocument";
import { RenderModeContext } from "../document/renderMode";

export const SHARED_SHEET_WIDTH = 850;

/** The sheet's scale for a viewport width: never above 1; a width of 0 falls back to the window's. */
export function sheetScale(clientWidth: number, innerWidth: number): number {
  const width = clientWidth || innerWidth;
  return width > 0 ? Math.min(1, width / SHARED_SHEET_WIDTH) : 1;
}

const viewportScale = () => sheetScale(document.documentElement.clientWidth, window.innerWidth);

function useViewportScale(): number {
  const [scale, setScale] = useState(viewportScale);
  useEffect(() => {
    const update = () => setScale(viewportScale());
    window.addEventListener("resize", update);
    window.addEventListener("orientationchange", update);
    return () => {
      window.removeEventListener("resize", update);
      window.removeEventListener("orientationchange", update);
    };
  }, []);
  return scale;
}

function useRenderedHeight(element: HTMLElement | null): number {
  const [height, setHeight] = useState(0);
  useLayoutEffect(() => {
    if (!element) return;
    setHeight(element.offsetHeight);
    const observer = new ResizeObserver(() => setHeight(element.offsetHeight));
    observer.observe(element);
    return () => observer.disconnect();
  }, [element]);
  return height;
}

export function NativeSharedCallsheet({ snapshot }: { snapshot: CallsheetSnapshot }) {
  const { layout, liveData } = useMemo(() => snapshotToLiveData(snapshot), [snapshot]);
  const scale = useViewportScale();
  const [sheet, setSheet] = useState<HTMLDivElement | null>(null);
  const height = useRenderedHeight(sheet);
  return (
    <div
      className="mx-auto overflow-hidden"
      style={{ width: SHARED_SHEET_WIDTH * scale, height: height ? height * scale : undefined }}
      data-rk-sheet-scale={scale.toFixed(3)}
    >
      <div ref={setSheet} style={{ width: SHARED_SHEET_WIDTH, transform: `scale(${scale})`, transformOrigin: "top left" }}>
        <RenderModeContext.Provider value="share">
          <TimeFormatContext.Provider value={snapshotTimeFormat(snapshot)}>
            <CallsheetDocument layout={layout} data={liveData} />
          </TimeFormatContext.Provider>
        </RenderModeContext.Provider>
      </div>
    </div>
  );
}
