// The drawers a page puts beside its content, and the row that lays them out. A side's open flag
// resets to its drawer's defaultOpen whenever that drawer appears or goes.
import {
  createContext,
  useContext,
  useEffect,
  useMemo,
  useRef,
  useState,
  type CSSProperties,
  type Dispatch,
  type ReactNode,
  type SetStateAction,
} from "react";

import { Button } from "../primitives/Button";
import { Icon } from "../icons/Icon";
import { LabeledTooltip } from "../primitives/Tooltip";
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

export type DrawerSideName = "left" | "right";

export interface PageDrawerSet {
  left?: DrawerDescription;
  right?: DrawerDescription;
}

export interface PageDrawers {
  drawers: PageDrawerSet;
  setDrawers: Dispatch<SetStateAction<PageDrawerSet>>;
  scope: "shell" | "pane";
  leftOpen: boolean;
  rightOpen: boolean;
  setLeftOpen: (open: boolean) => void;
  setRightOpen: (open: boolean) => void;
  toggleLeft: () => void;
  toggleRight: () => void;
}

export const PageDrawersContext = createContext<PageDrawers | null>(null);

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

/** A set of drawers with its own open state, as a provider or a pane scope holds it. */
export function useDrawerState(scope: PageDrawers["scope"]): PageDrawers {
  const [drawers, setDrawers] = useState<PageDrawerSet>({});
  const [leftOpen, setLeftOpen] = useSideOpen(drawers.left);
  const [rightOpen, setRightOpen] = useSideOpen(drawers.right);
  return useMemo<PageDrawers>(
    () => ({
      drawers,
      setDrawers,
      scope,
      leftOpen,
      rightOpen,
      setLeftOpen,
      setRightOpen,
      toggleLeft: () => setLeftOpen((open) => !open),
      toggleRight: () => setRightOpen((open) => !open),
    }),
    [drawers, scope, leftOpen, rightOpen, setLeftOpen, setRightOpen],
  );
}

export function PageDrawersProvider({ children }: { children: ReactNode }) {
  const value = useDrawerState("shell");
  return <PageDrawersContext.Provider value={value}>{children}</PageDrawersContext.Provider>;
}

export function usePageDrawers(): PageDrawers {
  const value = useContext(PageDrawersContext);
  if (!value) throw new Error("usePageDrawers must be used inside <PageDrawersProvider>.");
  return value;
}

function EdgeToggle({ side, label, onClick }: { side: DrawerSideName; label: string; onClick: () => void }) {
  return (
    <div style={{ paddingTop: "var(--space-4)", [side === "left" ? "paddingRight" : "paddingLeft"]: "var(--space-2)", flexShrink: 0 }}>
      <LabeledTooltip label={label}>
        <Button variant="ghost" size="sm" aria-label={label} onClick={onClick} style={{ width: 28, height: 28, padding: 0 }}>
          <Icon name={side === "left" ? "chevrons-left" : "chevrons-right"} />
        </Button>
      </LabeledTooltip>
    </div>
  );
}

interface DrawerSideProps {
  side: DrawerSideName;
  drawer: DrawerDescription;
  open: boolean;
  setOpen: (open: boolean) => void;
  renderCap?: number;
  onResizeCommit?: (width: number) => void;
}

function DrawerSide({ side, drawer, open, setOpen, renderCap, onResizeCommit }: DrawerSideProps) {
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
      renderCap={renderCap}
      onResizeCommit={onResizeCommit}
    >
      {drawer.content}
    </SidePanel>
  );
}

export interface PageDrawerRowProps {
  children: ReactNode;
  rowStyle?: CSSProperties;
  contentStyle?: CSSProperties;
  /** Sides drawn over the row instead of taking space beside the content. */
  overlay?: { left?: boolean; right?: boolean };
  /** The widest a drawer is drawn. */
  clampWidth?: number;
  onResizeCommit?: { left?: (width: number) => void; right?: (width: number) => void };
  /** The drawers to lay out; those of the nearest provider or pane scope when absent. */
  drawers?: PageDrawers;
}

/** Left drawer, its edge toggle, the content, the right edge toggle and the right drawer, in a row. */
export function PageDrawerRow({ children, rowStyle, contentStyle, overlay, clampWidth, onResizeCommit, drawers }: PageDrawerRowProps) {
  const nearest = usePageDrawers();
  const { drawers: set, leftOpen, rightOpen, setLeftOpen, setRightOpen, toggleLeft, toggleRight } = drawers ?? nearest;

  const sideParts = (side: DrawerSideName) => {
    const drawer = set[side];
    if (!drawer) return { panel: null, toggle: null, floating: false };
    const panel = (
      <DrawerSide
        side={side}
        drawer={drawer}
        open={side === "left" ? leftOpen : rightOpen}
        setOpen={side === "left" ? setLeftOpen : setRightOpen}
        renderCap={clampWidth}
        onResizeCommit={onResizeCommit?.[side]}
      />
    );
    const toggle =
      drawer.hideEdgeToggle || drawer.permanent ? null : (
        <EdgeToggle side={side} label={drawer.toggleLabel ?? "Toggle drawer"} onClick={side === "left" ? toggleLeft : toggleRight} />
      );
    return { panel, toggle, floating: overlay?.[side] === true };
  };

  const left = sideParts("left");
  const right = sideParts("right");
  // A floating side keeps its edge toggle beside the panel, so the toggle stays reachable over it.
  const floatingLayer = (side: DrawerSideName, parts: ReturnType<typeof sideParts>) => (
    <div data-drawer-overlay={side} style={{ position: "absolute", top: 0, bottom: 0, [side]: 0, zIndex: 3, display: "flex" }}>
      {side === "left" ? parts.panel : parts.toggle}
      {side === "left" ? parts.toggle : parts.panel}
    </div>
  );

  return (
    <div style={{ display: "flex", minHeight: 0, position: overlay ? "relative" : undefined, ...rowStyle }}>
      {left.floating ? floatingLayer("left", left) : left.panel}
      {left.floating ? null : left.toggle}
      <div style={{ flex: 1, minWidth: 0, ...contentStyle }}>{children}</div>
      {right.floating ? null : right.toggle}
      {right.floating ? floatingLayer("right", right) : right.panel}
    </div>
  );
}

/** Row and content styles that lay nothing out, so drawers can come and go around a page. */
export const PASSTHROUGH_STYLE: CSSProperties = { display: "contents" };

/**
 * The shell's drawers around the body. Without drawers the row lays out nothing of its own; the
 * row is always there, so a page that sets drawers keeps its state.
 */
export function ShellPageDrawers({ children }: { children: ReactNode }) {
  const { drawers } = usePageDrawers();
  const empty = !drawers.left && !drawers.right;
  return (
    <PageDrawerRow rowStyle={empty ? PASSTHROUGH_STYLE : { height: "100%" }} contentStyle={empty ? PASSTHROUGH_STYLE : undefined}>
      {children}
    </PageDrawerRow>
  );
}
