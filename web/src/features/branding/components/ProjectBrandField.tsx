// "Brand" in the project settings: which of the user's brands the project's exports and share
// pages carry. A brand someone else chose for the project stays listed so it is not lost by
// opening the menu.
import { useState } from "react";

import { SelectField } from "@/components/primitives/Input";
import { useSetProjectBrand } from "../data/useSetProjectBrand";
import { useUserBrandList } from "../data/useUserBrands";

export const NO_BRAND_LABEL = "No brand";
const OTHER_BRAND_LABEL = "Brand chosen by a collaborator";

export function ProjectBrandField({ project }: { project: { id: string; brand_id: string | null } }) {
  const list = useUserBrandList();
  const brands = list.data ?? [];
  const [chosen, setChosen] = useState(project.brand_id ?? "");
  const setBrand = useSetProjectBrand(project.id);
  const foreign = chosen !== "" && !brands.some((brand) => brand.id === chosen);

  return (
    <SelectField
      label="Brand"
      value={chosen}
      disabled={setBrand.isPending}
      helperText="Its logo, colours and font appear on this project's exports and share pages."
      onChange={(event) => {
        const previous = chosen;
        const next = event.target.value;
        setChosen(next);
        setBrand.mutate(next || null, { onError: () => setChosen(previous) });
      }}
    >
      <option value="">{NO_BRAND_LABEL}</option>
      {foreign && <option value={chosen}>{list.isLoading ? "Loading…" : OTHER_BRAND_LABEL}</option>}
      {brands.map((brand) => (
        <option key={brand.id} value={brand.id}>
          {brand.name}
        </option>
      ))}
    </SelectField>
  );
}
