// The menu of a right-clicked block: change its type, comment on it, add a beat before it, start a
// scene after it, duplicate or delete it. An action on a block that is gone only closes the menu.
import type { Editor } from "@tiptap/core";
import type { EditorState, Transaction } from "@tiptap/pm/state";
import { Fragment, useEffect, useRef, useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { formatShortcut } from "@/lib/shortcuts/formatShortcut";
import { addBeatBefore, deleteBlock, duplicateBlock, splitSceneAfter } from "./blockActions";
import type { ContextMenuRequest, PickerRequest } from "./editorEvents";

export interface BlockActionsMenuProps {
  editor: Editor;
  data: ContextMenuRequest;
  onClose: () => void;
  onOpenElementPicker: (at: PickerRequest) => void;
  onAddComment?: (blockIndex: number) => void;
}

const MENU_WIDTH = 232;
const ASSUMED_HEIGHT = 280;
const EDGE = 8;

interface MenuAction {
  label: string;
  hint?: string;
  icon?: string;
  danger?: boolean;
  separatorBefore?: boolean;
  run: () => void;
}

export function menuPosition(x: number, y: number, viewport: { width: number; height: number }): { left: number; top: number } {
  const left = x + MENU_WIDTH > viewport.width - EDGE ? viewport.width - EDGE - MENU_WIDTH : x;
  const top = y + ASSUMED_HEIGHT > viewport.height - EDGE ? Math.max(EDGE, viewport.height - EDGE - ASSUMED_HEIGHT) : y;
  return { left, top };
}

export function BlockActionsMenu({ editor, data, onClose, onOpenElementPicker, onAddComment }: BlockActionsMenuProps) {
  const [active, setActive] = useState(0);
  const menuRef = useRef<HTMLDivElement>(null);
  const change = (build: (state: EditorState, pos: number) => Transaction | null) => () => {
    const tr = build(editor.state, data.blockPos);
    if (tr) {
      editor.view.dispatch(tr);
      editor.view.focus();
    }
  };
  const actions: MenuAction[] = [
    {
      label: "Change Type",
      hint: formatShortcut({ key: "/", alt: true }),
      icon: "arrow-right-left",
      run: () => onOpenElementPicker({ left: data.x, top: data.y }),
    },
    { label: "Add Comment", icon: "message-square-plus", separatorBefore: true, run: () => onAddComment?.(data.blockIndex) },
    { label: "Add Beat", icon: "file-text", run: change(addBeatBefore) },
    { label: "Split Scene Here", icon: "scissors", run: change(splitSceneAfter) },
    { label: "Duplicate Block", icon: "copy", separatorBefore: true, run: change(duplicateBlock) },
    { label: "Delete Block", icon: "trash-2", danger: true, run: change(deleteBlock) },
  ];
  const actionsRef = useRef(actions);
  actionsRef.current = actions;
  const activeRef = useRef(active);
  activeRef.current = active;
  const closeRef = useRef(onClose);
  closeRef.current = onClose;

  useEffect(() => {
    const run = (index: number) => {
      closeRef.current();
      actionsRef.current[index]?.run();
    };
    const onKey = (event: KeyboardEvent) => {
      const count = actionsRef.current.length;
      if (event.key === "ArrowDown") setActive((activeRef.current + 1) % count);
      else if (event.key === "ArrowUp") setActive((activeRef.current - 1 + count) % count);
      else if (event.key === "Enter") run(activeRef.current);
      else if (event.key === "Escape") closeRef.current();
      else return;
      event.preventDefault();
      event.stopPropagation();
    };
    const onPress = (event: MouseEvent) => {
      if (!menuRef.current?.contains(event.target as Node)) closeRef.current();
    };
    const onScroll = () => closeRef.current();
    document.addEventListener("keydown", onKey, true);
    document.addEventListener("mousedown", onPress, true);
    window.addEventListener("scroll", onScroll, true);
    return () => {
      document.removeEventListener("keydown", onKey, true);
      document.removeEventListener("mousedown", onPress, true);
      window.removeEventListener("scroll", onScroll, true);
    };
  }, []);

  const { left, top } = menuPosition(data.x, data.y, { width: window.innerWidth, height: window.innerHeight });
  return (
    <div
      ref={menuRef}
      role="menu"
      aria-label="Block actions"
      className="fixed z-[1000] rounded-xl border bg-popover p-1 text-popover-foreground shadow-lg"
      style={{ left, top, width: MENU_WIDTH }}
    >
      {actions.map((action, index) => (
        <Fragment key={action.label}>
          {action.separatorBefore ? <div role="separator" className="my-1 h-px bg-border" /> : null}
          <button
            type="button"
            role="menuitem"
            className={`flex w-full items-center gap-2 rounded-lg px-2 py-1 text-left text-sm ${index === active ? "bg-accent" : ""} ${action.danger ? "text-destructive" : ""}`}
            onMouseEnter={() => setActive(index)}
            onClick={() => {
              onClose();
              action.run();
            }}
          >
            {action.icon ? <Icon name={action.icon} size="sm" /> : null}
            <span className="flex-1">{action.label}</span>
            {action.hint ? <kbd className="text-xs opacity-60">{action.hint}</kbd> : null}
          </button>
        </Fragment>
      ))}
    </div>
  );
}
