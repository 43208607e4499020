// The Export panel's page-size and orientation switches.
import { Icon } from "@/components/icons/Icon";
import { ViewSwitcher, type ViewSwitcherItem } from "@/components/primitives/ViewSwitcher/ViewSwitcher";

const PAGE_SIZES: ViewSwitcherItem[] = [
  { value: "letter", label: "US Letter" },
  { value: "a4", label: "A4" },
];

const ORIENTATIONS: ViewSwitcherItem[] = [
  { value: "portrait", label: "Portrait", icon: <Icon name="rectangle-vertical" size="sm" /> },
  { value: "landscape", label: "Landscape", icon: <Icon name="rectangle-horizontal" size="sm" /> },
];

interface SwitchProps {
  value: unknown;
  onChange: (value: string) => void;
}

function textValue(value: unknown): string | undefined {
  return typeof value === "string" ? value : undefined;
}

export function PageSizeSwitch({ value, onChange }: SwitchProps) {
  return <ViewSwitcher aria-label="Page size" items={PAGE_SIZES} value={textValue(value)} onValueChange={onChange} />;
}

export function OrientationSwitch({ value, onChange }: SwitchProps) {
  return <ViewSwitcher aria-label="Orientation" items={ORIENTATIONS} value={textValue(value)} onValueChange={onChange} />;
}
