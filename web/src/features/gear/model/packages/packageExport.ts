// The export dialog of gear packages: its button text and the data of the "equipment-packages" PDF.
import { plural } from "@/lib/util/plural";
import { type CatalogFigures, type EquipmentPackage } from "./equipmentPackage";

export type PackageExportFormat = "pdf" | "json";

export const PACKAGES_PDF_TEMPLATE = "equipment-packages";

export const exportButtonText = (count: number, format: PackageExportFormat) =>
  `Export ${plural(count, "package")} as ${format.toUpperCase()}`;

export const packagesPdfFileName = (date: string) => `Reelmark_Equipment_Packages_${date}.pdf`;

/** The catalogue entries the export reads: every linked item's, once each. */
export const linkedCatalogIds = (packages: readonly EquipmentPackage[]) => [
  ...new Set(packages.flatMap((pack) => pack.items.flatMap((item) => (item.catalog_item_id ? [item.catalog_item_id] : [])))),
];

/** The PDF's data: each package with its items' figures from their catalogue entries. */
export function packagesPdfData(
  packages: readonly EquipmentPackage[],
  figures: ReadonlyMap<string, CatalogFigures>,
  exportDate: string,
  exportedBy: string,
) {
  return {
    packages: packages.map((pack) => ({
      name: pack.name,
      ownershipName: pack.ownership_name,
      ownerAddress: pack.owner_address,
      items: pack.items.map((item) => {
        const entry = item.catalog_item_id ? figures.get(item.catalog_item_id) : undefined;
        return {
          name: item.name,
          category: item.category,
          quantity: item.quantity,
          weightKg: entry?.weight_kg ?? null,
          powerWatts: entry?.power_watts ?? null,
        };
      }),
    })),
    totalItems: packages.reduce((sum, pack) => sum + pack.items.length, 0),
    exportDate,
    exportedBy,
  };
}
