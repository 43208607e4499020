// A natively published call sheet as its paged document, laid out at the sheet's own width and
// scaled down as a whole on narrower screens, so a phone shows the page as printed.
import { useLayoutEffect, useMemo, useState } from "react";

import { TimeFormatContext } from "@/lib/time/TimeFormatScope";

import { snapshotTimeFormat, snapshotToLiveData, type CallsheetSnapshot } from "../../model/snapshot";
import { CallsheetDocument } from "../document/CallsheetDocument";
import { RenderModeContext } from "../document/renderMode";

export const SHARED_SHEET_WIDTH = 850;

/** The sheet's scale for the width it may take: never above 1; a width of 0 falls back to the window's. */
export function sheetScale(clientWidth: number, innerWidth: number): number {
  const width = clientWidth || innerWidth;
  return width > 0 ? Math.min(1, width / SHARED_SHEET_WIDTH) : 1;
}

// The width the sheet may take: the page's own, less a scroll bar, and followed as it changes.
function useAvailableWidth(element: HTMLElement | null): number {
  const [width, setWidth] = useState(0);
  useLayoutEffect(() => {
    if (!element) return;
    const update = () => setWidth(element.clientWidth);
    update();
    const observer = new ResizeObserver(update);
    observer.observe(element);
    window.addEventListener("orientationchange", update);
    return () => {
      observer.disconnect();
      window.removeEventListener("orientationchange", update);
    };
  }, [element]);
  return width;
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
  const [host, setHost] = useState<HTMLDivElement | null>(null);
  const [sheet, setSheet] = useState<HTMLDivElement | null>(null);
  const scale = sheetScale(useAvailableWidth(host), window.innerWidth);
  const height = useRenderedHeight(sheet);
  return (
    <div ref={setHost} className="w-full">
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
    </div>
  );
}
