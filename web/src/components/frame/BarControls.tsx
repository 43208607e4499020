// What a page shows in the frame's bars: controls, a primary action and the mobile header's parts.
// Pages set these in effects and clear them when they unmount.
import { createContext, useContext, useMemo, useState, type ReactNode } from "react";

export interface BarSignal {
  text: string;
  level?: "alert";
}

export interface MobileDocTitle {
  title: string;
  onRename?: (title: string) => void;
}

export interface BarControlsState {
  controls: ReactNode | null;
  primaryAction: ReactNode | null;
  mobileActions: ReactNode | null;
  mobileScope: ReactNode | null;
  mobileCount: number | string | null;
  mobileDocTitle: MobileDocTitle | null;
  navHidden: boolean;
  signal: BarSignal | null;
}

export interface BarControls extends BarControlsState {
  setControls: (value: ReactNode | null) => void;
  setPrimaryAction: (value: ReactNode | null) => void;
  setMobileActions: (value: ReactNode | null) => void;
  setMobileScope: (value: ReactNode | null) => void;
  setMobileCount: (value: number | string | null) => void;
  setMobileDocTitle: (value: MobileDocTitle | null) => void;
  setNavHidden: (value: boolean) => void;
  setSignal: (value: BarSignal | null) => void;
}

const BarControlsContext = createContext<BarControls | null>(null);

export function BarControlsProvider({ children }: { children: ReactNode }) {
  const [controls, setControls] = useState<ReactNode | null>(null);
  const [primaryAction, setPrimaryAction] = useState<ReactNode | null>(null);
  const [mobileActions, setMobileActions] = useState<ReactNode | null>(null);
  const [mobileScope, setMobileScope] = useState<ReactNode | null>(null);
  const [mobileCount, setMobileCount] = useState<number | string | null>(null);
  const [mobileDocTitle, setMobileDocTitle] = useState<MobileDocTitle | null>(null);
  const [navHidden, setNavHidden] = useState(false);
  const [signal, setSignal] = useState<BarSignal | null>(null);
  const value = useMemo<BarControls>(
    () => ({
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
    }),
    [controls, primaryAction, mobileActions, mobileScope, mobileCount, mobileDocTitle, navHidden, signal],
  );
  return <BarControlsContext.Provider value={value}>{children}</BarControlsContext.Provider>;
}

export function useBarControls(): BarControls {
  const value = useContext(BarControlsContext);
  if (!value) throw new Error("useBarControls must be used inside <BarControlsProvider>.");
  return value;
}
