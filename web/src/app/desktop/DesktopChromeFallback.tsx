// The title bar's minimum inside the desktop shell: a strip to drag the window by on pages that
// draw no tab strip, and the caption buttons while no tab strip shows its own.
import { WindowControls } from "./WindowControls";
import { TITLE_BAR_HEIGHT, captionAreaWidth } from "./captionArea";
import { DRAG_REGION_PROPS } from "./desktopBridge";
import { useTabStripMounted } from "./tabStrips";
import { isDesktop } from "../../lib/host";
import { usePlatform } from "../providers/platform";

const CHROME_LAYER = 50;

/** The width at the window's top right that the fallback caption buttons cover, 0 while none show. */
export function useFallbackCaptionWidth(): number {
  const platform = usePlatform();
  const stripMounted = useTabStripMounted();
  return isDesktop() && !stripMounted ? captionAreaWidth(platform) : 0;
}

export function DesktopChromeFallback() {
  const platform = usePlatform();
  const buttonsWidth = useFallbackCaptionWidth();
  if (!isDesktop()) return null;
  const captionWidth = captionAreaWidth(platform);
  return (
    <>
      <div
        {...DRAG_REGION_PROPS}
        data-testid="desktop-drag-strip"
        style={{ position: "fixed", top: 0, left: 0, right: captionWidth, height: TITLE_BAR_HEIGHT, background: "transparent" }}
      />
      {buttonsWidth > 0 && (
        <div style={{ position: "fixed", top: 0, right: 0, height: TITLE_BAR_HEIGHT, zIndex: CHROME_LAYER }}>
          <WindowControls />
        </div>
      )}
    </>
  );
}
