// The script page's part of the desktop top bar and its two drawers: Display, the lock and
// Contents as controls (folding into a "More" menu where the bar is narrow), Inspector as the
// primary action, the contents and inspector drawers.
import { useEffect, useRef, type ReactNode } from "react";

import { useBarControls } from "@/components/frame/BarControls";
import { usePageDrawers } from "@/components/frame/PageDrawers";
import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { OverflowToolbar, type OverflowToolbarItem } from "@/components/primitives/OverflowToolbar/OverflowToolbar";

export const LEFT_DRAWER_ID = "script-left";
export const RIGHT_DRAWER_ID = "script-right";

export interface ScriptBarOptions {
  enabled: boolean;
  display: ReactNode;
  canEdit: boolean;
  locked: boolean;
  onToggleLock: () => void;
  leftOpen: boolean;
  rightOpen: boolean;
  onToggleLeft: () => void;
  onToggleRight: () => void;
  /** How the drawers open when they first appear (the stored view state). */
  initialOpen: { left: boolean; right: boolean };
  navigation: ReactNode;
  inspector: ReactNode;
}

function PressedChip(props: { pressed: boolean; icon: string; text: string; label: string; title: string; onClick: () => void }) {
  return (
    <Button
      variant={props.pressed ? "primary" : "secondary"}
      size="chip"
      aria-pressed={props.pressed}
      aria-label={props.label}
      title={props.title}
      leadingIcon={<Icon name={props.icon} size="sm" />}
      onClick={props.onClick}
    >
      {props.text}
    </Button>
  );
}

export function useScriptBarControls(options: ScriptBarOptions): void {
  const { enabled, display, canEdit, locked, onToggleLock, leftOpen, rightOpen, onToggleLeft, onToggleRight, navigation, inspector } =
    options;
  const initialOpen = useRef(options.initialOpen);
  const { setControls, setPrimaryAction } = useBarControls();
  const { setDrawers } = usePageDrawers();

  useEffect(() => {
    if (!enabled) return;
    const items: OverflowToolbarItem[] = [{ id: "display", control: display }];
    if (canEdit) {
      items.push({
        id: "lock",
        control: (
          <PressedChip
            pressed={locked}
            icon={locked ? "lock" : "lock-open"}
            text={locked ? "Locked" : "Lock"}
            label={locked ? "Unlock script" : "Lock script for shooting"}
            title={locked ? "Unlock script for editing" : "Lock script for shooting"}
            onClick={onToggleLock}
          />
        ),
      });
    }
    items.push({
      id: "contents",
      shortcut: "⌘ [",
      control: (
        <PressedChip
          pressed={leftOpen}
          icon="list"
          text="Contents"
          label={leftOpen ? "Hide contents panel" : "Show contents panel"}
          title="Contents (Cmd [)"
          onClick={onToggleLeft}
        />
      ),
    });
    setControls(<OverflowToolbar label="Script page controls" items={items} gap={8} />);
    setPrimaryAction(
      <PressedChip
        pressed={rightOpen}
        icon="panel-right"
        text="Inspector"
        label={rightOpen ? "Hide inspector panel" : "Show inspector panel"}
        title="Inspector (Cmd ])"
        onClick={onToggleRight}
      />,
    );
    return () => {
      setControls(null);
      setPrimaryAction(null);
    };
  }, [enabled, display, canEdit, locked, onToggleLock, leftOpen, rightOpen, onToggleLeft, onToggleRight, setControls, setPrimaryAction]);

  useEffect(() => {
    if (!enabled) return;
    setDrawers({
      left: {
        id: LEFT_DRAWER_ID,
        toggleLabel: "Contents",
        resizable: true,
        defaultWidth: 260,
        minWidth: 200,
        maxWidth: 520,
        hideEdgeToggle: true,
        defaultOpen: initialOpen.current.left,
        content: navigation,
      },
      right: {
        id: RIGHT_DRAWER_ID,
        toggleLabel: "Inspector",
        resizable: true,
        defaultWidth: 340,
        minWidth: 200,
        maxWidth: 560,
        hideEdgeToggle: true,
        defaultOpen: initialOpen.current.right,
        content: inspector,
      },
    });
  }, [enabled, navigation, inspector, setDrawers]);

  useEffect(() => (enabled ? () => setDrawers({}) : undefined), [enabled, setDrawers]);
}
