// The redesigned table's department cell: a value select of the built-in labels with the user's
// own departments as saved values; a new text becomes a department first.
import { useRef } from "react";

import { ValueSelect } from "@/features/shotlist/components/editors/ValueSelect";
import { useGearDepartments } from "../data/useGearDepartments";
import { departmentPick } from "../model/departmentSearch";
import { EQUIPMENT_CATEGORIES } from "../model/equipment";

const BUILT_IN_LABELS = EQUIPMENT_CATEGORIES.map((category) => category.label);

export function GearDepartmentSelect({
  value,
  departments,
  onChange,
}: {
  value: string | null;
  departments: ReturnType<typeof useGearDepartments>;
  onChange: (category: string) => void;
}) {
  // Only the latest of picks that race (a department still being created) is applied.
  const latestPick = useRef(0);
  const custom = departments.departments.filter((department) => department.isCustom);
  const pick = (text: string) => {
    const number = ++latestPick.current;
    const choice = departmentPick(departments.departments, text);
    if ("value" in choice) {
      onChange(choice.value);
      return;
    }
    // Built-in "Other" is not in the picker's list but is a label of the select.
    if (choice.create.toLowerCase() === "other") {
      onChange("other");
      return;
    }
    void departments.addDepartment(choice.create).then(
      (department) => {
        if (number === latestPick.current) onChange(department.value);
      },
      () => undefined,
    );
  };
  return (
    <ValueSelect
      label="Department"
      value={departments.deptLabel(value)}
      options={BUILT_IN_LABELS}
      savedValues={custom.map((department) => department.label)}
      onSelect={pick}
      onRemoveSaved={(label) => {
        const department = custom.find((entry) => entry.label === label);
        if (department?.id) departments.removeDepartment(department.id);
      }}
    />
  );
}
