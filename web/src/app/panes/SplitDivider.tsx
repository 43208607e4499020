// The handle between a split's panes. The panel group only turns pointer and keyboard moves into
// percentages: each move writes the fraction at once, and the model stores the ratio once, when a
// drag ends or the handle loses focus.
import { useEffect, useRef } from "react";
import { Group, Panel, Separator, type GroupImperativeHandle, type Layout } from "react-resizable-panels";

import { useDesktopTabs } from "../tabs/DesktopTabsProvider";
import { clampSplitRatio, SPLIT_RATIO_MAX, SPLIT_RATIO_MIN } from "../tabs/model/splitRatio";
import { DIVIDER_WIDTH } from "./SplitPaneSlot";

const LEFT = "left";
const RIGHT = "right";

export interface SplitDividerProps {
  projectId: string;
  ratio: number;
  onFraction(fraction: number): void;
}

export function SplitDivider({ projectId, ratio, onFraction }: SplitDividerProps) {
  const { setSplitRatio } = useDesktopTabs();
  const group = useRef<GroupImperativeHandle>(null);
  const pending = useRef<number | null>(null);
  const stored = clampSplitRatio(ratio);

  useEffect(() => {
    pending.current = null;
    onFraction(stored);
    const layout = group.current?.getLayout();
    const first = layout?.[LEFT];
    if (first === undefined || Math.abs(first - stored * 100) > 0.01)
      group.current?.setLayout({ [LEFT]: stored * 100, [RIGHT]: 100 - stored * 100 });
  }, [projectId, stored, onFraction]);

  const commit = () => {
    if (pending.current === null) return;
    const next = pending.current;
    pending.current = null;
    setSplitRatio(projectId, next);
  };

  const onLayoutChange = (layout: Layout) => {
    const first = layout[LEFT];
    if (first === undefined) return;
    pending.current = first / 100;
    onFraction(first / 100);
  };

  return (
    <div
      data-testid="split-host"
      style={{
        position: "absolute",
        top: 0,
        bottom: 0,
        left: "calc(-1 * var(--grid-margin))",
        right: "calc(-1 * var(--grid-margin))",
        pointerEvents: "none",
      }}
    >
      <Group groupRef={group} orientation="horizontal" onLayoutChange={onLayoutChange} style={{ height: "100%" }}>
        <Panel id={LEFT} defaultSize={`${stored * 100}`} minSize={`${SPLIT_RATIO_MIN * 100}`} maxSize={`${SPLIT_RATIO_MAX * 100}`} />
        <Separator
          data-testid="split-resize-handle"
          onPointerDown={() => window.addEventListener("pointerup", commit, { once: true })}
          onBlur={commit}
          style={{
            width: DIVIDER_WIDTH,
            pointerEvents: "auto",
            background: "var(--bg-app)",
            cursor: "col-resize",
            display: "flex",
            alignItems: "center",
            justifyContent: "center",
          }}
        >
          <span aria-hidden style={{ width: 2, height: 28, borderRadius: 2, background: "var(--border-sub)" }} />
        </Separator>
        <Panel id={RIGHT} defaultSize={`${100 - stored * 100}`} minSize={`${SPLIT_RATIO_MIN * 100}`} maxSize={`${SPLIT_RATIO_MAX * 100}`} />
      </Group>
    </div>
  );
}
