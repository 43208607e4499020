// "Technical Specs & Notes": the collapsible editor of a gear item's own technical specs.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Input, SelectField, Textarea } from "@/components/primitives/Input";
import { Collapsible, CollapsibleContent, CollapsibleTrigger } from "@/components/ui/collapsible";
import { cn } from "@/lib/util/cn";
import { parseSpecNumber, specFormHasData, type GearSpecFormValues, type WeightUnit } from "../model/specOverrides";

type NumberKey = "weight" | "power_watts" | "amps_at_120v" | "amps_at_240v" | "amps_dc" | "runtime_minutes";
type TextKey = "voltage_range" | "battery_types" | "connector_type" | "mount_connector";

const EM_DASH = "—";

export function GearSpecsEditor({
  values,
  onChange,
  defaultOpen = false,
  className,
}: {
  values: GearSpecFormValues;
  onChange: (values: GearSpecFormValues) => void;
  defaultOpen?: boolean;
  className?: string;
}) {
  const hasData = specFormHasData(values);
  const [open, setOpen] = useState(defaultOpen || hasData);
  const set = (patch: Partial<GearSpecFormValues>) => onChange({ ...values, ...patch });

  const numberField = (key: NumberKey, label: string, step: string, placeholder: string) => (
    <Input
      label={label}
      type="number"
      step={step}
      min={0}
      placeholder={placeholder}
      value={values[key] ?? ""}
      onChange={(event) => set({ [key]: parseSpecNumber(event.target.value) })}
    />
  );
  const textField = (key: TextKey, label: string, placeholder: string) => (
    <Input label={label} placeholder={placeholder} value={values[key]} onChange={(event) => set({ [key]: event.target.value })} />
  );

  return (
    <Collapsible open={open} onOpenChange={setOpen} className={cn("rounded-md border border-[var(--border-sub)]", className)}>
      <CollapsibleTrigger className="flex w-full items-center gap-2 px-3 py-2 text-left text-[13px] font-medium">
        <Icon name={open ? "chevron-down" : "chevron-right"} size="sm" />
        Technical Specs &amp; Notes
        {hasData ? <span className="text-[11px] font-normal text-[var(--text-ter)]">has data</span> : null}
      </CollapsibleTrigger>
      <CollapsibleContent className="grid grid-cols-2 gap-3 px-3 pb-3">
        {numberField("weight", "Weight", "0.01", "e.g. 2.6")}
        <SelectField label="Unit" value={values.weight_unit} onChange={(event) => set({ weight_unit: event.target.value as WeightUnit })}>
          <option value="kg">kg</option>
          <option value="lbs">lbs</option>
        </SelectField>
        {numberField("power_watts", "Power (W)", "1", "e.g. 1200")}
        {textField("voltage_range", "Voltage range", "e.g. 100-240V")}
        {numberField("amps_at_120v", "A @120V", "0.1", EM_DASH)}
        {numberField("amps_at_240v", "A @240V", "0.1", EM_DASH)}
        {numberField("amps_dc", "A DC", "0.1", EM_DASH)}
        {textField("battery_types", "Battery types", "e.g. V-Mount, Gold Mount")}
        {numberField("runtime_minutes", "Runtime (min)", "1", EM_DASH)}
        {textField("connector_type", "Connector", "e.g. Edison, Twist-lock")}
        {textField("mount_connector", "Mount", "e.g. Baby pin, Junior")}
        <div className="col-span-2">
          <Textarea
            label="Technical notes"
            rows={2}
            placeholder="Any technical notes…"
            value={values.tech_notes}
            onChange={(event) => set({ tech_notes: event.target.value })}
          />
        </div>
      </CollapsibleContent>
    </Collapsible>
  );
}
