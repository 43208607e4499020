// The element picker: choose the current block's type from a short list, by arrows, Alt+digit,
// the mouse or Enter. Any other printable key closes it and types as usual.
import { useEffect, useRef, useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { registerKeyboardPopup } from "../popups/keyboardPopupRouter";
import { ELEMENT_PICKER_ITEMS, typeIcon } from "./blockLabels";
import type { PickerRequest } from "./editorEvents";

export interface ElementPickerProps {
  position: PickerRequest;
  onSelect: (type: string) => void;
  onClose: () => void;
}

export function ElementPicker({ position, onSelect, onClose }: ElementPickerProps) {
  const [active, setActive] = useState(0);
  const activeRef = useRef(active);
  activeRef.current = active;
  const listRef = useRef<HTMLDivElement>(null);
  const callbacks = useRef({ onSelect, onClose });
  callbacks.current = { onSelect, onClose };

  useEffect(() => {
    const choose = (index: number) => {
      const item = ELEMENT_PICKER_ITEMS[index];
      if (item) callbacks.current.onSelect(item.type);
    };
    const unregister = registerKeyboardPopup({
      isOpen: () => true,
      itemCount: () => ELEMENT_PICKER_ITEMS.length,
      activeIndex: () => activeRef.current,
      setActiveIndex: setActive,
      commit: choose,
      dismiss: () => callbacks.current.onClose(),
      tab: "move",
      priority: 10,
    });
    const onKey = (event: KeyboardEvent) => {
      if (event.metaKey || event.ctrlKey) return;
      const digit = /^Digit([1-8])$/.exec(event.code);
      if (event.altKey && digit) {
        event.preventDefault();
        event.stopPropagation();
        choose(Number(digit[1]) - 1);
        return;
      }
      if (!event.altKey && !event.shiftKey && event.key.length === 1) callbacks.current.onClose();
    };
    const onPress = (event: MouseEvent) => {
      if (!listRef.current?.contains(event.target as Node)) callbacks.current.onClose();
    };
    document.addEventListener("keydown", onKey, true);
    document.addEventListener("mousedown", onPress, true);
    return () => {
      unregister();
      document.removeEventListener("keydown", onKey, true);
      document.removeEventListener("mousedown", onPress, true);
    };
  }, []);

  return (
    <div
      ref={listRef}
      role="listbox"
      aria-label="Insert screenplay element"
      className="fixed z-[1000] min-w-60 rounded-xl border bg-popover p-1 text-popover-foreground shadow-lg"
      style={{ left: position.left, top: position.top + 4 }}
    >
      {ELEMENT_PICKER_ITEMS.map((item, index) => (
        <div
          key={item.type}
          role="option"
          aria-selected={index === active}
          data-element-type={item.type}
          className={`flex cursor-pointer items-center gap-2 rounded-lg px-2 py-1 text-sm ${index === active ? "bg-accent" : ""}`}
          onMouseEnter={() => setActive(index)}
          onMouseDown={(event) => {
            event.preventDefault();
            onSelect(item.type);
          }}
        >
          <Icon name={typeIcon(item.type)} size="sm" />
          <span className="flex-1">{item.label}</span>
          <kbd className="text-xs opacity-60">⌥{index + 1}</kbd>
        </div>
      ))}
    </div>
  );
}
