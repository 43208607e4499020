// The bar controls of one pane: its page sets them as it would the frame's, and they reach the
// frame only while the pane is the active one.
import { useEffect, type ReactNode } from "react";

import { BarControlsProvider, useBarControls, type BarControls } from "@/components/frame/BarControls";

function MirrorIntoFrame({ active, frame }: { active: boolean; frame: BarControls }) {
  const pane = useBarControls();
  const { controls, primaryAction, mobileActions, mobileScope, mobileCount, mobileDocTitle, navHidden, signal } = pane;
  const { setControls, setPrimaryAction, setMobileActions, setMobileScope, setMobileCount, setMobileDocTitle, setNavHidden, setSignal } =
    frame;

  useEffect(() => {
    if (!active) return;
    setControls(controls);
    setPrimaryAction(primaryAction);
    setMobileActions(mobileActions);
    setMobileScope(mobileScope);
    setMobileCount(mobileCount);
    setMobileDocTitle(mobileDocTitle);
    setNavHidden(navHidden);
    setSignal(signal);
  }, [
    active,
    controls,
    primaryAction,
    mobileActions,
    mobileScope,
    mobileCount,
    mobileDocTitle,
    navHidden,
    signal,
    setControls,
    setPrimaryAction,
    setMobileActions,
    setMobileScope,
    setMobileCount,
    setMobileDocTitle,
    setNavHidden,
    setSignal,
  ]);

  // Resets run before the next active pane copies its own in (effect clean-ups come first), so a
  // switch of panes in one update never leaves the frame empty; an inactive pane resets nothing.
  useEffect(() => {
    if (!active) return;
    return () => {
      setControls(null);
      setPrimaryAction(null);
      setMobileActions(null);
      setMobileScope(null);
      setMobileCount(null);
      setMobileDocTitle(null);
      setNavHidden(false);
      setSignal(null);
    };
  }, [active, setControls, setPrimaryAction, setMobileActions, setMobileScope, setMobileCount, setMobileDocTitle, setNavHidden, setSignal]);

  return null;
}

export function PaneBarControls({ active, children }: { active: boolean; children: ReactNode }) {
  const frame = useBarControls();
  return (
    <BarControlsProvider>
      <MirrorIntoFrame active={active} frame={frame} />
      {children}
    </BarControlsProvider>
  );
}
