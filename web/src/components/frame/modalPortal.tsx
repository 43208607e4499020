// Modal layers of a page inside a pane: drawn into the document body, but not while the pane is
// hidden, so a kept-alive page cannot cover the page the user is looking at.
import { createContext, useContext, type ReactNode } from "react";

import { BodyPortal } from "../primitives/overlay/OverlayPortal";

const PaneVisibleContext = createContext(true);

export function PaneModalPortalProvider({ visible, children }: { visible: boolean; children: ReactNode }) {
  return <PaneVisibleContext.Provider value={visible}>{children}</PaneVisibleContext.Provider>;
}

export function PaneModalPortal({ children }: { children: ReactNode }) {
  const visible = useContext(PaneVisibleContext);
  return visible ? <BodyPortal>{children}</BodyPortal> : null;
}
