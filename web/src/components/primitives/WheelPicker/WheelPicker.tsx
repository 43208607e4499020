// Scrolling drum wheels (dragged, scrolled or stepped with the arrow keys) in the kit's look; a
// wrapper holds one or more side by side.
import "@ncdai/react-wheel-picker/style.css";

import * as Wheel from "@ncdai/react-wheel-picker";
import type { ReactNode } from "react";

export type WheelPickerOption<T extends Wheel.WheelPickerValue> = Wheel.WheelPickerOption<T>;

const LOOK: Wheel.WheelPickerClassNames = {
  optionItem: "text-muted-foreground",
  highlightWrapper: "rounded-md bg-muted text-foreground",
};

export function WheelPickerWrapper({ className, children }: { className?: string; children: ReactNode }) {
  return <Wheel.WheelPickerWrapper className={className}>{children}</Wheel.WheelPickerWrapper>;
}

/** One wheel, named for assistive technology by `aria-label`. */
export function WheelPicker<T extends Wheel.WheelPickerValue>({
  "aria-label": label,
  ...props
}: Wheel.WheelPickerProps<T> & { "aria-label": string }) {
  return (
    <div role="group" aria-label={label} className="min-w-0 flex-1">
      <Wheel.WheelPicker classNames={LOOK} {...props} />
    </div>
  );
}
