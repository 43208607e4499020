// The contract between a layout frame and its slots: a slot is a component with a fixed display
// name; a frame picks its slots out of its direct children by that name, so a page may write them
// in any order, and drops every other child.
import { Children, isValidElement, type CSSProperties, type ReactElement, type ReactNode } from "react";

export interface SlotProps {
  children?: ReactNode;
}

export interface BoxSlotProps extends SlotProps {
  className?: string;
  style?: CSSProperties;
}

function displayNameOf(element: ReactElement): string | undefined {
  const type = element.type;
  if (typeof type === "string") return undefined;
  return (type as { displayName?: string }).displayName;
}

/** For each slot name, every direct child of that slot, in order. */
export function pickSlots<Name extends string>(children: ReactNode, names: readonly Name[]): Record<Name, ReactElement[]> {
  const picked = Object.fromEntries(names.map((name) => [name, [] as ReactElement[]])) as Record<Name, ReactElement[]>;
  Children.forEach(children, (child) => {
    if (!isValidElement(child)) return;
    const name = displayNameOf(child);
    if (name !== undefined && Object.hasOwn(picked, name)) picked[name as Name].push(child);
  });
  return picked;
}

/** A slot that renders its children as they are. */
export function passThroughSlot(displayName: string) {
  function Slot({ children }: SlotProps) {
    return <>{children}</>;
  }
  Slot.displayName = displayName;
  return Slot;
}

/** A slot that puts its children in a box of the given look, the caller's style merged last. */
export function boxSlot(displayName: string, look: CSSProperties) {
  function Slot({ children, className, style }: BoxSlotProps) {
    return (
      <div className={className} style={{ ...look, ...style }}>
        {children}
      </div>
    );
  }
  Slot.displayName = displayName;
  return Slot;
}

/** True when a part holds something to draw. */
export function hasContent(node: ReactNode): boolean {
  return Children.toArray(node).length > 0;
}
