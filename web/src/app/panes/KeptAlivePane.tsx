// One kept-alive page. Unless leak mode is on, the page sees only its own frozen location, so it
// does not re-render when the user navigates elsewhere; a hidden pane costs no layout or paint.
import { memo, useLayoutEffect, useMemo, useRef, type CSSProperties } from "react";
import { NavigationType, UNSAFE_LocationContext } from "react-router-dom";

import { PaneBarControls } from "../layout/PaneBarControls";
import { PaneDrawerHost } from "../layout/PaneDrawerHost";
import { PaneDrawersScope } from "../layout/PaneDrawersScope";
import { workspaceDocIdFromKey } from "../tabs/model/tabKeys";
import { PaneActiveProvider } from "@/components/frame/activePane";
import { PaneModalPortalProvider } from "@/components/frame/modalPortal";
import type { Pane } from "./paneList";
import { PaneContextScope } from "./PaneContextScope";
import { PaneRoutes } from "./PaneRoutes";
import { WorkspaceDocBreadcrumb } from "./WorkspaceDocBreadcrumb";

export type PaneLayout = "stack" | "fill";

function boxStyle(layout: PaneLayout, visible: boolean): CSSProperties {
  if (layout === "fill") return { position: "relative", width: "100%", height: "100%", overflow: "hidden", contain: "layout paint" };
  // The slot around a stacked pane lets the pointer through; the pane shown takes it again.
  if (visible) return { position: "absolute", inset: 0, overflow: "hidden", pointerEvents: "auto" };
  return { position: "absolute", inset: 0, overflow: "hidden", visibility: "hidden", pointerEvents: "none", contain: "strict" };
}

export interface KeptAlivePaneProps {
  pane: Pane;
  visible: boolean;
  focused: boolean;
  leak: boolean;
  layout?: PaneLayout;
}

function KeptAlivePaneBox({ pane, visible, focused, leak, layout = "stack" }: KeptAlivePaneProps) {
  const box = useRef<HTMLDivElement>(null);
  const wsDocId = workspaceDocIdFromKey(pane.key);
  const frozen = useMemo(() => ({ location: pane.location, navigationType: NavigationType.Pop }), [pane.location]);

  useLayoutEffect(() => {
    if (box.current) box.current.inert = !visible;
  }, [visible]);

  const content = (
    <div
      ref={box}
      data-spike-pane={pane.key}
      data-spike-active={focused ? "1" : "0"}
      data-spike-visible={visible ? "1" : "0"}
      aria-hidden={visible ? undefined : true}
      style={boxStyle(layout, visible)}
    >
      <PaneActiveProvider active={focused}>
        <PaneModalPortalProvider visible={visible}>
          <PaneContextScope active={focused}>
            <PaneBarControls active={focused}>
              <PaneDrawersScope active={focused} scope={layout === "fill" ? "pane" : "shell"}>
                {wsDocId !== null ? <WorkspaceDocBreadcrumb docId={wsDocId} /> : null}
                <PaneDrawerHost>
                  <PaneRoutes paneKey={pane.key} paneLocation={pane.location} />
                </PaneDrawerHost>
              </PaneDrawersScope>
            </PaneBarControls>
          </PaneContextScope>
        </PaneModalPortalProvider>
      </PaneActiveProvider>
    </div>
  );
  return leak ? content : <UNSAFE_LocationContext.Provider value={frozen}>{content}</UNSAFE_LocationContext.Provider>;
}

// Navigation elsewhere re-renders the host, not a pane whose location and flags stay the same.
export const KeptAlivePane = memo(
  KeptAlivePaneBox,
  (a, b) =>
    a.pane.key === b.pane.key &&
    a.pane.location === b.pane.location &&
    a.visible === b.visible &&
    a.focused === b.focused &&
    a.leak === b.leak &&
    a.layout === b.layout,
);
