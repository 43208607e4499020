// A mock page's registration with the frame: its top-bar controls, primary action, signal and
// drawers while it is mounted, and nothing once it is gone.
import { useEffect, type ReactNode } from "react";

import { useBarControls, type BarSignal } from "@/components/frame/BarControls";
import { usePageDrawers, type PageDrawerSet } from "@/components/frame/PageDrawers";

export interface PanelRegistration {
  controls?: ReactNode;
  primaryAction: ReactNode;
  signal?: BarSignal;
  drawers?: PageDrawerSet;
}

export function usePanelRegistration({ controls, primaryAction, signal, drawers }: PanelRegistration) {
  const { setControls, setPrimaryAction, setSignal } = useBarControls();
  const { setDrawers } = usePageDrawers();
  // Registered once per mount: the mock pages' controls keep their own state inside them.
  useEffect(() => {
    setControls(controls ?? null);
    setPrimaryAction(primaryAction);
    setSignal(signal ?? null);
    setDrawers(drawers ?? {});
    return () => {
      setControls(null);
      setPrimaryAction(null);
      setSignal(null);
      setDrawers({});
    };
    // eslint-disable-next-line react-hooks/exhaustive-deps -- the registration is fixed for a panel's life
  }, []);
}
