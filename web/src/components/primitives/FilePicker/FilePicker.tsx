// A hidden file input: it opens the system's file chooser on demand (through its handle, or a
// label around it), hands the chosen file(s) on, and is cleared at once after each choice so that
// choosing the same file again reports it again.
import { useImperativeHandle, useRef, type ChangeEvent, type InputHTMLAttributes, type Ref } from "react";

export interface FilePickerHandle {
  /** Opens the file chooser. */
  open(): void;
}

type InputAttributes = Omit<InputHTMLAttributes<HTMLInputElement>, "type" | "value" | "defaultValue" | "onChange" | "hidden">;

/** What one choice hands on: never empty, so its first file is always there. */
export type PickedFiles = [File, ...File[]];

export interface FilePickerProps extends InputAttributes {
  ref?: Ref<FilePickerHandle>;
  /** The accepted types, as the input's accept list ("image/*", ".fountain,.txt"). */
  accept?: string;
  /** Several files may be chosen at once; the picker then hands on all of them. */
  multiple?: boolean;
  /** The chosen files (at least one); called again when the same file is chosen again. */
  onPick(files: PickedFiles): void;
  /**
   * Keeps the input in the tab order and the accessibility tree, only visually hidden (for a
   * picker opened by a label around it); otherwise the input is hidden outright.
   */
  focusable?: boolean;
}

const VISUALLY_HIDDEN = { position: "absolute", width: 1, height: 1, opacity: 0, overflow: "hidden" } as const;

export function FilePicker({ ref, accept, multiple, onPick, focusable = false, style, ...rest }: FilePickerProps) {
  const input = useRef<HTMLInputElement>(null);
  useImperativeHandle(ref, () => ({ open: () => input.current?.click() }), []);
  const chosen = (event: ChangeEvent<HTMLInputElement>) => {
    const [first, ...others] = Array.from(event.target.files ?? []);
    // Cleared so that choosing the same file again still reports a change.
    event.target.value = "";
    if (first) onPick([first, ...others]);
  };
  return (
    <input
      {...rest}
      ref={input}
      type="file"
      accept={accept}
      multiple={multiple}
      hidden={!focusable}
      style={focusable ? { ...VISUALLY_HIDDEN, ...style } : style}
      onChange={chosen}
    />
  );
}
