// A select of the gear categories, optionally with "All categories" first.
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/primitives/Select";
import { EQUIPMENT_CATEGORIES } from "@/features/gear/model/equipment";

export interface CategorySelectProps {
  label: string;
  value: string;
  onChange: (value: string) => void;
  withAll?: boolean;
  width?: number;
}

export function CategorySelect({ label, value, onChange, withAll = false, width }: CategorySelectProps) {
  return (
    <div className="flex flex-col gap-1" style={{ width }}>
      {withAll ? null : <span className="text-sm font-medium">{label}</span>}
      <Select value={value} onValueChange={onChange}>
        <SelectTrigger aria-label={label}>
          <SelectValue />
        </SelectTrigger>
        <SelectContent>
          {withAll ? <SelectItem value="all">All categories</SelectItem> : null}
          {EQUIPMENT_CATEGORIES.map((category) => (
            <SelectItem key={category.value} value={category.value}>
              {category.label}
            </SelectItem>
          ))}
        </SelectContent>
      </Select>
    </div>
  );
}
