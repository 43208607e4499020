// The drawers a page puts beside its content, and the row that lays them out. A side's open flag
// resets to its drawer's defaultOpen whenever that drawer appears or goes.
import { createContext, useContext, useEffect, useMemo, useRef, useState, type CSSProperties, type ReactNode } from "react";

import { Button } from "../../components/primitives/Button";
import { Icon } from "../../components/primitives/Icon";
import { LabeledTooltip } from "../../components/primitives/Tooltip";
import { SidePanel } from "./SidePanel";

export interface DrawerDescription {
  id: string;
  content: ReactNode;
  defaultOpen?: boolean;
  permanent?: boolean;
  resizable?: boolean;
  defaultWidth?: number;
  minWidth?: number;
  maxWidth?: number;
  collapsedWidth?: number;
  collapsedContent?: ReactNode;
  hideEdgeToggle?: boolean;
  toggleLabel?: string;
}

export interface PageDrawerSet {
  left?: DrawerDescription;
  right?: DrawerDescription;
}

export interface PageDrawers {
  drawers: PageDrawerSet;
  setDrawers: (drawers: PageDrawerSet) => void;
  scope: "shell" | "pane";
  leftOpen: boolean;
  rightOpen: boolean;
  setLeftOpen: (open: boolean) => void;
  setRightOpen: (open: boolean) => void;
  toggleLeft: () => void;
  toggleRight: () => void;
}

const PageDrawersContext = createContext<PageDrawers | null>(null);

// Open state that follows the presence of its drawer: a new or removed drawer resets it.
function useSideOpen(drawer: DrawerDescription | undefined) {
  const [open, setOpen] = useState(drawer?.defaultOpen ?? false);
  const present = drawer?.id;
  const last = useRef(present);
  useEffect(() => {
    if (last.current === present) return;
    last.current = present;
    setOpen(drawer?.defaultOpen ?? false);
  }, [present, drawer?.defaultOpen]);
  return [open, setOpen] as const;
}

export function PageDrawersProvider({ children }: { children: ReactNode }) {
  const [drawers, setDrawers] = useState<PageDrawerSet>({});
  const [leftOpen, setLeftOpen] = useSideOpen(drawers.left);
  const [rightOpen, setRightOpen] = useSideOpen(drawers.right);
  const value = useMemo<PageDrawers>(
    () => ({
      drawers,
      setDrawers,
      scope: "shell",
      leftOpen,
      rightOpen,
      setLeftOpen,
      setRightOpen,
      toggleLeft: () => setLeftOpen((open) => !open),
      toggleRight: () => setRightOpen((open) => !open),
    }),
    [drawers, leftOpen, rightOpen, setLeftOpen, setRightOpen],
  );
  return <PageDrawersContext.Provider value={value}>{children}</PageDrawersContext.Provider>;
}

export function usePageDrawers(): PageDrawers {
  const value = useContext(PageDrawersContext);
  if (!value) throw new Error("usePageDrawers must be used inside <PageDrawersProvider>.");
  return value;
}

function EdgeToggle({ side, label, onClick }: { side: "left" | "right"; label: string; onClick: () => void }) {
  return (
    <div style={{ paddingTop: "var(--space-4)", [side === "left" ? "paddingRight" : "paddingLeft"]: "var(--space-2)" }}>
      <LabeledTooltip label={label}>
        <Button variant="ghost" size="sm" aria-label={label} onClick={onClick} style={{ width: 28, height: 28 }}>
          <Icon name={side === "left" ? "chevrons-left" : "chevrons-right"} />
        </Button>
      </LabeledTooltip>
    </div>
  );
}

function DrawerSide({ side, drawer, open, setOpen }: { side: "left" | "right"; drawer: DrawerDescription; open: boolean; setOpen: (open: boolean) => void }) {
  return (
    <SidePanel
      side={side}
      open={drawer.permanent === true || open}
      onOpenChange={(next) => (drawer.permanent ? undefined : setOpen(next))}
      width={drawer.defaultWidth ?? 240}
      resizable={drawer.resizable}
      defaultWidth={drawer.defaultWidth}
      minWidth={drawer.minWidth}
      maxWidth={drawer.maxWidth}
      persistId={drawer.id}
      collapsedWidth={drawer.collapsedWidth}
      collapsedContent={drawer.collapsedContent}
    >
      {drawer.content}
    </SidePanel>
  );
}

/** Left drawer, its edge toggle, the content, the right edge toggle and the right drawer, in a row. */
export function PageDrawerRow({ children, rowStyle, contentStyle }: { children: ReactNode; rowStyle?: CSSProperties; contentStyle?: CSSProperties }) {
  const { drawers, leftOpen, rightOpen, setLeftOpen, setRightOpen, toggleLeft, toggleRight } = usePageDrawers();
  const { left, right } = drawers;
  const toggle = (side: "left" | "right", drawer: DrawerDescription | undefined, onClick: () => void) =>
    drawer && !drawer.hideEdgeToggle && !drawer.permanent ? <EdgeToggle side={side} label={drawer.toggleLabel ?? "Toggle drawer"} onClick={onClick} /> : null;
  return (
    <div style={{ display: "flex", minHeight: 0, ...rowStyle }}>
      {left ? <DrawerSide side="left" drawer={left} open={leftOpen} setOpen={setLeftOpen} /> : null}
      {toggle("left", left, toggleLeft)}
      <div style={{ flex: 1, minWidth: 0, ...contentStyle }}>{children}</div>
      {toggle("right", right, toggleRight)}
      {right ? <DrawerSide side="right" drawer={right} open={rightOpen} setOpen={setRightOpen} /> : null}
    </div>
  );
}

/** The shell's drawers around the body: the content unchanged until a page sets a drawer. */
export function ShellPageDrawers({ children }: { children: ReactNode }) {
  const { drawers } = usePageDrawers();
  if (!drawers.left && !drawers.right) return <>{children}</>;
  return <PageDrawerRow rowStyle={{ height: "100%" }}>{children}</PageDrawerRow>;
}
