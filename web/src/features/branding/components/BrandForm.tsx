// The form that creates or edits a brand. It always shows the values of the brand it was opened
// for: the page remounts it (by key) when another brand's edit button is pressed.
import { useId, useState } from "react";

import { Button } from "@/components/primitives/Button";
import { Input, SelectField } from "@/components/primitives/Input";
import { BRAND_FONTS, BRAND_NAME_MAX, type BrandFields, type UserBrand } from "../model/brand";
import { brandFieldsOf, canSaveBrand, formValuesOf, type BrandFormValues } from "../model/brandForm";
import { ColorField } from "./ColorField";
import { LogoField } from "./LogoField";

export interface BrandFormProps {
  brand: UserBrand | null;
  saving: boolean;
  onSave: (fields: BrandFields) => void;
  onCancel: () => void;
  uploadLogo: (file: File) => Promise<string>;
}

export function BrandForm({ brand, saving, onSave, onCancel, uploadLogo }: BrandFormProps) {
  const [values, setValues] = useState<BrandFormValues>(() => formValuesOf(brand));
  const nameId = useId();
  const set = <K extends keyof BrandFormValues>(key: K, value: BrandFormValues[K]) =>
    setValues((current) => ({ ...current, [key]: value }));

  return (
    <form
      aria-label={brand ? "Edit brand" : "New brand"}
      onSubmit={(event) => {
        event.preventDefault();
        if (canSaveBrand(values) && !saving) onSave(brandFieldsOf(values));
      }}
      style={{
        display: "flex",
        flexDirection: "column",
        gap: 16,
        padding: 16,
        borderRadius: 12,
        border: "1px solid var(--border)",
        marginBottom: 24,
      }}
    >
      <div style={{ display: "flex", flexDirection: "column", gap: 6 }}>
        <label htmlFor={nameId} style={{ fontSize: 12, fontWeight: 500, color: "var(--text-sec)" }}>
          Brand / Company Name <span style={{ color: "var(--danger)" }}>*</span>
        </label>
        <Input
          id={nameId}
          required
          placeholder="e.g. Acme Productions"
          maxLength={BRAND_NAME_MAX}
          value={values.name}
          onChange={(event) => set("name", event.target.value)}
        />
      </div>
      <LogoField logoUrl={values.logoUrl} onChange={(url) => set("logoUrl", url)} upload={uploadLogo} />
      <div style={{ display: "flex", gap: 16, flexWrap: "wrap" }}>
        <ColorField label="Primary Color" value={values.primaryColor} onChange={(value) => set("primaryColor", value)} />
        <ColorField label="Secondary Color" value={values.secondaryColor} onChange={(value) => set("secondaryColor", value)} optional />
      </div>
      <SelectField label="Font Family (Google Fonts)" value={values.fontFamily} onChange={(event) => set("fontFamily", event.target.value)}>
        <option value="">Default (System)</option>
        {BRAND_FONTS.map((font) => (
          <option key={font} value={font}>
            {font}
          </option>
        ))}
      </SelectField>
      <div style={{ display: "flex", justifyContent: "flex-end", gap: 8 }}>
        <Button type="button" variant="secondary" onClick={onCancel}>
          Cancel
        </Button>
        <Button type="submit" variant="primary" loading={saving} disabled={saving || !canSaveBrand(values)}>
          Save Brand
        </Button>
      </div>
    </form>
  );
}
