// The floating popover beside a selected light, boom or camera: rows that always show, and rows
// that unfold under a chevron and fold away again once the pointer has left.
import { useRef, type ReactNode } from "react";
import { useValue, type TLShapeId } from "tldraw";

import { Button } from "@/components/primitives/Button";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { useReducedMotionPreference } from "@/lib/appearance/reducedMotion";

import { DgIcon } from "../../components/DgIcon";
import { DARK_POPOVER_PANEL } from "../../components/popoverPanel";
import { POPOVER_FRAME } from "../model/popoverPlacement";
import { popoverExpandedAtom } from "./popoverState";
import { Unfold } from "./Unfold";
import { useElementHeight } from "./useElementHeight";
import { usePopoverCollapse } from "./usePopoverCollapse";
import { usePopoverPlacement } from "./usePopoverPlacement";

export interface FixturePopoverProps {
  fixture: { id: TLShapeId } | undefined;
  testId: string;
  standing: ReactNode;
  children?: ReactNode;
  dimmed?: boolean;
  expandable?: boolean;
}

// Rows of the popover sit this far apart; an unfolding row pulls itself up by it when shut.
export const POPOVER_ROW_GAP = 10;

const COLUMN = { display: "flex", flexDirection: "column", gap: POPOVER_ROW_GAP } as const;

export function FixturePopover({ fixture, testId, standing, children, dimmed = false, expandable = true }: FixturePopoverProps) {
  const root = useRef<HTMLDivElement>(null);
  const standingPart = useRef<HTMLDivElement>(null);
  const height = useElementHeight(root);
  const standingHeight = useElementHeight(standingPart);
  const expanded = useValue("popover expanded", () => popoverExpandedAtom.get(), []);
  const reduced = useReducedMotionPreference();
  const collapse = usePopoverCollapse();
  const placement = usePopoverPlacement(fixture, height, standingHeight ? standingHeight / 2 : null);
  if (!fixture || !placement) return null;
  const open = expandable && expanded;
  const label = open ? "Collapse" : "Expand";
  return (
    <div
      ref={root}
      className="dg-fixture-popover"
      data-testid={testId}
      data-expanded={open}
      data-dimmed={dimmed}
      data-side={placement.side}
      onPointerEnter={collapse.onPointerEnter}
      onPointerLeave={collapse.onPointerLeave}
      onPointerDown={(event) => {
        event.stopPropagation();
        collapse.onPointerDown();
      }}
      onKeyDown={collapse.onKeyDown}
      onFocus={collapse.onFocus}
      onBlur={collapse.onBlur}
      style={{
        ...DARK_POPOVER_PANEL,
        position: "absolute",
        left: placement.left,
        top: placement.top,
        width: placement.width,
        maxHeight: placement.maxHeight,
        overflowY: placement.scrolls ? "auto" : "visible",
        zIndex: POPOVER_FRAME.zIndex,
        padding: "12px 12px 4px",
        fontSize: 12,
        opacity: dimmed ? POPOVER_FRAME.dimmedOpacity : 1,
        transition: reduced ? "none" : "opacity 120ms ease",
        pointerEvents: dimmed ? "none" : "all",
      }}
    >
      <div style={COLUMN}>
        <div ref={standingPart} data-testid={`${testId}-standing`} style={COLUMN}>
          {standing}
        </div>
        {expandable && (
          <Unfold show={open} testId={`${testId}-expanded`} gap={COLUMN.gap}>
            <div style={COLUMN}>{children}</div>
          </Unfold>
        )}
      </div>
      {expandable && (
        <div style={{ display: "flex", justifyContent: "center", marginTop: 4 }}>
          <LabeledTooltip label={label} side="bottom">
            <Button variant="ghost" size="sm" aria-label={label} style={{ width: 48 }} onClick={() => popoverExpandedAtom.set(!open)}>
              <DgIcon name="chevron-down" size={16} rotate={open ? 180 : 0} />
            </Button>
          </LabeledTooltip>
        </div>
      )}
    </div>
  );
}
