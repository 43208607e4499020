// The title bar's minimum inside the desktop shell: a strip to drag the window by on pages that
// draw no tab strip, and the application menu's button with the caption buttons while no tab strip
// shows its own.
import { AppMenuButton, APP_MENU_BUTTON_WIDTH } from "./AppMenuButton";
import { WindowControls } from "./WindowControls";
import { TITLE_BAR_HEIGHT, captionAreaWidth } from "./captionArea";
import { DRAG_REGION_PROPS } from "@/lib/desktop/desktopBridge";
import { useTabStripMounted } from "./tabStrips";
import { isDesktop } from "@/lib/host/host";
import { usePlatform } from "../providers/platform";

const CHROME_LAYER = 50;
const MENU_BUTTON_GAP = 6;

/** The width at the window's top right that the fallback buttons cover, 0 while none show. */
export function useFallbackCaptionWidth(): number {
  const platform = usePlatform();
  const stripMounted = useTabStripMounted();
  const captionWidth = captionAreaWidth(platform);
  return isDesktop() && !stripMounted && captionWidth > 0 ? APP_MENU_BUTTON_WIDTH + MENU_BUTTON_GAP + captionWidth : 0;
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
        <div
          style={{
            position: "fixed",
            top: 0,
            right: 0,
            height: TITLE_BAR_HEIGHT,
            zIndex: CHROME_LAYER,
            display: "flex",
            alignItems: "center",
            gap: MENU_BUTTON_GAP,
          }}
        >
          <AppMenuButton />
          <WindowControls />
        </div>
      )}
    </>
  );
}
