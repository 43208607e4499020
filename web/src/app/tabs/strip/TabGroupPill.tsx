// One group of the strip. Expanded, it stands on the strip's bottom edge like a tab and reveals
// its tabs; collapsed, it is a chip with its title, its number of tabs and a close button.
import { useState, type CSSProperties, type HTMLAttributes, type ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { DRAG_REGION_PROPS } from "@/lib/desktop/desktopBridge";
import { GroupContextMenu } from "./GroupContextMenu";
import { HoverCloseButton } from "./HoverCloseButton";
import { CONTROL_HEIGHT, EXPAND_CURVE, GROUP_TITLE_MAX_WIDTH, tabCloseStyle } from "./tabLook";
import type { TabGroupRef } from "./tabSplitInfo";

export interface TabGroupPillProps {
  group: TabGroupRef;
  id: string;
  title: string;
  collapsed: boolean;
  tabCount: number;
  onOpen: () => void;
  onTitleActivate: () => void;
  onCloseGroup: () => void;
  reducedMotion: boolean;
  /** A project group can be dragged to reorder the groups: collapsed as a whole, expanded by its title. */
  drag?: GroupDrag;
  children: ReactNode;
}

export interface GroupDrag {
  setNodeRef(element: HTMLElement | null): void;
  style: CSSProperties;
  handle: HTMLAttributes<HTMLElement>;
}

const PRIMARY = "hsl(var(--primary))";

function pillLook(collapsed: boolean, reducedMotion: boolean): CSSProperties {
  const transition = reducedMotion
    ? undefined
    : ["background-color", "border-color", "border-radius", "margin", "box-shadow"].map((p) => `${p} 280ms ${EXPAND_CURVE}`).join(", ");
  if (collapsed) {
    return {
      margin: "7px 0",
      borderRadius: "var(--radius-md)",
      background: "var(--bg-secondary-btn)",
      border: "1px solid var(--border-secondary-btn)",
      boxShadow: "var(--shadow-secondary-btn)",
      padding: "0 24px 0 4px",
      transition,
    };
  }
  const edge = `1px solid color-mix(in srgb, ${PRIMARY} 30%, var(--border-sub))`;
  return {
    marginTop: 6,
    marginBottom: 0,
    padding: "0 5px 0 8px",
    borderRadius: "var(--radius-lg) var(--radius-lg) 0 0",
    background: `linear-gradient(to bottom, color-mix(in srgb, ${PRIMARY} 7%, transparent), transparent 72%), var(--bg-shell-chrome)`,
    borderTop: edge,
    borderLeft: edge,
    borderRight: edge,
    borderBottom: "none",
    transition,
  };
}

function GroupClose({ title, onClose, id }: { title: string; onClose: () => void; id: string }) {
  const [hovered, setHovered] = useState(false);
  const [focused, setFocused] = useState(false);
  const label = `Close ${title}`;
  return (
    <button
      type="button"
      aria-label={label}
      title={label}
      data-testid={`desktop-tab-group-close-${id}`}
      onClick={onClose}
      onPointerEnter={() => setHovered(true)}
      onPointerLeave={() => setHovered(false)}
      onFocus={() => setFocused(true)}
      onBlur={() => setFocused(false)}
      style={{
        width: 24,
        height: 24,
        borderRadius: "var(--radius-sm)",
        display: "inline-flex",
        alignItems: "center",
        justifyContent: "center",
        ...tabCloseStyle(hovered, focused),
      }}
    >
      <Icon name="x" size="md" />
    </button>
  );
}

export function TabGroupPill({
  group,
  id,
  title,
  collapsed,
  tabCount,
  onOpen,
  onTitleActivate,
  onCloseGroup,
  reducedMotion,
  drag,
  children,
}: TabGroupPillProps) {
  const [hovered, setHovered] = useState(false);
  const [focused, setFocused] = useState(false);
  const hot = hovered || focused;
  return (
    <div
      {...DRAG_REGION_PROPS}
      ref={drag?.setNodeRef}
      data-testid={`desktop-tab-group-wrapper-${id}`}
      data-collapsed={collapsed ? "1" : "0"}
      style={{ display: "flex", alignSelf: "stretch", alignItems: collapsed ? "center" : "flex-end", ...drag?.style }}
    >
      <GroupContextMenu group={group} id={id} title={title} collapsed={collapsed} onOpen={onOpen} onCloseGroup={onCloseGroup}>
        <div
          {...(collapsed ? drag?.handle : undefined)}
          data-testid={`desktop-tab-group-${id}`}
          data-collapsed={collapsed ? "1" : "0"}
          onPointerEnter={() => setHovered(true)}
          onPointerLeave={() => setHovered(false)}
          onFocus={() => setFocused(true)}
          onBlur={() => setFocused(false)}
          style={{
            position: "relative",
            display: "flex",
            alignItems: "center",
            height: CONTROL_HEIGHT + (collapsed ? 0 : 8),
            ...pillLook(collapsed, reducedMotion),
          }}
        >
          <button
            {...(collapsed ? undefined : drag?.handle)}
            type="button"
            data-testid={`desktop-tab-title-${id}`}
            title={title}
            onClick={collapsed ? onOpen : onTitleActivate}
            style={{
              height: CONTROL_HEIGHT,
              padding: "0 4px",
              fontSize: 13,
              letterSpacing: "0.011em",
              fontWeight: 500,
              maxWidth: GROUP_TITLE_MAX_WIDTH,
              overflow: "hidden",
              textOverflow: "ellipsis",
              whiteSpace: "nowrap",
              color: collapsed && !hovered ? "var(--text-sec)" : "var(--text-pri)",
            }}
          >
            {title}
          </button>
          {collapsed && tabCount > 0 ? (
            <span
              data-testid={`desktop-tab-count-${id}`}
              aria-label={`${tabCount} open pages`}
              style={{
                fontSize: 11,
                letterSpacing: "0.022em",
                fontVariantNumeric: "tabular-nums",
                color: "var(--text-ter)",
                opacity: hot ? 0 : 1,
                transition: "opacity 120ms ease-out",
              }}
            >
              {tabCount}
            </span>
          ) : null}
          {collapsed ? (
            <HoverCloseButton
              label={`Close ${title}`}
              visible={hot}
              onClose={onCloseGroup}
              testId={`desktop-tab-chip-close-${id}`}
              style={{ right: 4, top: "50%", marginTop: -8 }}
            />
          ) : (
            <div data-testid={`desktop-tab-reveal-${id}`} style={{ display: "flex", alignItems: "center", gap: 2 }}>
              <GroupClose title={title} onClose={onCloseGroup} id={id} />
              <span aria-hidden style={{ width: 1, height: 16, margin: "0 5px", background: "var(--border-sub)" }} />
              {children}
            </div>
          )}
        </div>
      </GroupContextMenu>
    </div>
  );
}
