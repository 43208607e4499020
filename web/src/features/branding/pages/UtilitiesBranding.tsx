// The branding page: the user's brands, and the form that creates or edits one. Brands made
// here are chosen for projects in the project settings.
import { useCallback, useEffect, useState } from "react";

import { useBarControls } from "@/components/frame/BarControls";
import { usePageBreadcrumb } from "@/components/frame/TopbarBreadcrumb";
import { CreateButton } from "@/features/projects/components/CreateButton";
import { BrandCard } from "../components/BrandCard";
import { BrandForm } from "../components/BrandForm";
import { Spinner } from "../components/Spinner";
import { useUserBrands } from "../data/useUserBrands";
import type { BrandFields, UserBrand } from "../model/brand";

const BRANDING_TRAIL = [{ label: "Branding" }] as const;

type OpenForm = { brand: UserBrand | null } | null;

function useBrandingBar(formOpen: boolean, openNew: () => void) {
  const { setPrimaryAction } = useBarControls();
  usePageBreadcrumb(BRANDING_TRAIL);
  useEffect(() => {
    setPrimaryAction(formOpen ? null : <CreateButton label="New Brand" onClick={openNew} />);
    return () => setPrimaryAction(null);
  }, [formOpen, openNew, setPrimaryAction]);
}

export default function UtilitiesBranding() {
  const { brands, isLoading, createBrand, updateBrand, deleteBrand, uploadBrandLogo } = useUserBrands();
  const [form, setForm] = useState<OpenForm>(null);
  const openNew = useCallback(() => setForm({ brand: null }), []);
  useBrandingBar(form !== null, openNew);

  const close = () => setForm(null);
  const save = (fields: BrandFields) => {
    const editing = form?.brand;
    if (editing) updateBrand.mutate({ id: editing.id, fields }, { onSuccess: close });
    else createBrand.mutate(fields, { onSuccess: close });
  };
  const remove = (brand: UserBrand) => {
    deleteBrand.mutate(brand.id, { onSuccess: () => setForm((open) => (open?.brand?.id === brand.id ? null : open)) });
  };

  return (
    <div data-testid="branding-page" style={{ padding: 24, maxWidth: 672, width: "100%" }}>
      {form && (
        <BrandForm
          key={form.brand?.id ?? "new"}
          brand={form.brand}
          saving={createBrand.isPending || updateBrand.isPending}
          onSave={save}
          onCancel={close}
          uploadLogo={uploadBrandLogo}
        />
      )}
      {isLoading ? (
        <div role="status" aria-label="Loading brands" style={{ display: "flex", justifyContent: "center", padding: 32 }}>
          <Spinner />
        </div>
      ) : brands.length === 0 && !form ? (
        <div style={{ textAlign: "center", padding: "48px 16px" }}>
          <p style={{ margin: 0, fontWeight: 600 }}>No brands yet</p>
          <p style={{ margin: "6px 0 0", color: "var(--text-ter)" }}>
            Brands you create appear here, ready to apply to share links and exports.
          </p>
        </div>
      ) : (
        <ul style={{ listStyle: "none", margin: 0, padding: 0, display: "flex", flexDirection: "column", gap: 8 }}>
          {brands.map((brand) => (
            <BrandCard key={brand.id} brand={brand} onEdit={() => setForm({ brand })} onDelete={() => remove(brand)} />
          ))}
        </ul>
      )}
    </div>
  );
}
