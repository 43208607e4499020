// The form of a new catalogue item or of the one being edited.
import { useState } from "react";

import { Button } from "@/components/primitives/Button";
import { Input, Textarea } from "@/components/primitives/Input";
import { SectionLabel } from "@/components/primitives/SectionLabel";
import { Switch } from "@/components/primitives/Switch";
import { Icon } from "@/components/icons/Icon";
import { AdminCard } from "../../components/AdminCard";
import { useCatalogWrites } from "../data/useCatalogWrites";
import { catalogFields, catalogFormValues, type AdminCatalogItem, type CatalogFormValues } from "../model/catalogItem";
import { CategorySelect } from "./CategorySelect";

type TextKey = Exclude<keyof CatalogFormValues, "category" | "manually_verified">;

export function CatalogItemForm({ item, onClose }: { item: AdminCatalogItem | null; onClose: () => void }) {
  const [values, setValues] = useState(() => catalogFormValues(item));
  const { save } = useCatalogWrites();
  const field = (key: TextKey, label: string, extra: Record<string, string> = {}) => (
    <Input label={label} value={values[key]} onChange={(event) => setValues((v) => ({ ...v, [key]: event.target.value }))} {...extra} />
  );
  const submit = () => save.mutate({ item, fields: catalogFields(values, item) }, { onSuccess: onClose });
  return (
    <AdminCard className="flex flex-col gap-4">
      <div className="flex items-center justify-between">
        <SectionLabel>{item ? "Edit catalog item" : "Add catalog item"}</SectionLabel>
        <Button variant="ghost" size="sm" aria-label="Close" onClick={onClose}>
          <Icon name="x" size="sm" />
        </Button>
      </div>
      <div className="grid gap-3 md:grid-cols-3">
        <div className="md:col-span-2">{field("canonical_name", "Canonical name")}</div>
        <CategorySelect label="Category" value={values.category} onChange={(category) => setValues((v) => ({ ...v, category }))} />
      </div>
      <div className="grid gap-3 md:grid-cols-4">
        {field("brand", "Brand")}
        {field("model", "Model")}
        {field("weight_kg", "Weight (kg)", { type: "number", step: "0.01" })}
        {field("power_watts", "Power (W)", { type: "number", step: "1" })}
      </div>
      <div className="grid gap-3 md:grid-cols-4">
        {field("voltage_range", "Voltage range", { placeholder: "e.g. 100-240V" })}
        {field("amps_at_120v", "A @120V", { type: "number", step: "0.1" })}
        {field("amps_at_240v", "A @240V", { type: "number", step: "0.1" })}
        {field("amps_dc", "A DC", { type: "number", step: "0.1" })}
      </div>
      <div className="grid gap-3 md:grid-cols-2">
        {field("connector_type", "Connector type")}
        {field("mount_connector", "Mount")}
      </div>
      <Textarea label="Notes" rows={2} value={values.notes} onChange={(event) => setValues((v) => ({ ...v, notes: event.target.value }))} />
      {item ? (
        <label className="flex items-center justify-between gap-4 text-sm">
          <span className="flex flex-col">
            <span className="font-medium">Specs verified by hand</span>
            <span style={{ color: "var(--text-sec)" }}>
              Shows this item as Verified ahead of its confidence score. Check the specs first.
            </span>
          </span>
          <Switch
            checked={values.manually_verified}
            onCheckedChange={(checked) => setValues((v) => ({ ...v, manually_verified: checked }))}
          />
        </label>
      ) : null}
      <div className="flex gap-2">
        <Button disabled={values.canonical_name.trim() === ""} loading={save.isPending} onClick={submit}>
          {item ? "Save" : "Create"}
        </Button>
        <Button variant="ghost" onClick={onClose}>
          Cancel
        </Button>
      </div>
    </AdminCard>
  );
}
