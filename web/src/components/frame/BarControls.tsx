// What a page shows in the frame's bars: controls, a primary action and the mobile header's parts.
// Pages set these in effects and clear them when they unmount. The slots are listed once, in
// `EMPTY_BAR`; the state, a setter for each slot, and the copying of a pane's slots into the
// frame (`copyBar`, `resetBar`) all follow from that list.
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

export type BarSlot = keyof BarControlsState;

/** Every slot of the bar, as it is while no page has set it. */
export const EMPTY_BAR: Readonly<BarControlsState> = {
  controls: null,
  primaryAction: null,
  mobileActions: null,
  mobileScope: null,
  mobileCount: null,
  mobileDocTitle: null,
  navHidden: false,
  signal: null,
};

export const BAR_SLOTS = Object.keys(EMPTY_BAR) as ReadonlyArray<BarSlot>;

type SetterName<S extends BarSlot> = `set${Capitalize<S>}`;

/** A setter for each slot: `setControls`, `setPrimaryAction`, … */
export type BarSetters = { readonly [S in BarSlot as SetterName<S>]: (value: BarControlsState[S]) => void };

export interface BarControls extends BarControlsState, BarSetters {}

const setterName = <S extends BarSlot>(slot: S) => `set${slot.charAt(0).toUpperCase()}${slot.slice(1)}` as SetterName<S>;

function setterOf<S extends BarSlot>(bar: BarSetters, slot: S): (value: BarControlsState[S]) => void {
  return bar[setterName(slot)] as (value: BarControlsState[S]) => void;
}

/** The setters of a bar in slot order; they never change, so effects may depend on them. */
export function barSetterList(bar: BarSetters): ReadonlyArray<BarSetters[SetterName<BarSlot>]> {
  return BAR_SLOTS.map((slot) => bar[setterName(slot)]);
}

/** Sets every slot of `into` to the value it has in `from`. */
export function copyBar(from: BarControlsState, into: BarSetters): void {
  for (const slot of BAR_SLOTS) setterOf(into, slot)(from[slot]);
}

/** Empties every slot of `bar`. */
export function resetBar(bar: BarSetters): void {
  copyBar(EMPTY_BAR, bar);
}

const BarControlsContext = createContext<BarControls | null>(null);

export function BarControlsProvider({ children }: { children: ReactNode }) {
  const [bar, setBar] = useState<BarControlsState>(EMPTY_BAR);
  const setters = useMemo(
    () =>
      Object.fromEntries(
        BAR_SLOTS.map((slot) => [
          setterName(slot),
          (value: BarControlsState[typeof slot]) =>
            setBar((current) => (Object.is(current[slot], value) ? current : { ...current, [slot]: value })),
        ]),
      ) as unknown as BarSetters,
    [],
  );
  const value = useMemo<BarControls>(() => ({ ...bar, ...setters }), [bar, setters]);
  return <BarControlsContext.Provider value={value}>{children}</BarControlsContext.Provider>;
}

export function useBarControls(): BarControls {
  const value = useContext(BarControlsContext);
  if (!value) throw new Error("useBarControls must be used inside <BarControlsProvider>.");
  return value;
}
