// The signed-in user's gear packages with their items: reading, the package and item writes, and
// the package file's export and import. Every write says what happened in a notice.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { useCallback, useMemo } from "react";
import { toast } from "sonner";

import { useAuth } from "@/lib/auth/AuthProvider";
import { pickAllowedFields } from "@/lib/backend/pickAllowedFields";
import { supabase } from "@/lib/backend/supabase";
import { saveFile } from "@/lib/desktop/saveFile";

import {
  equipmentPackagesKey,
  groupPackageItems,
  PACKAGE_ITEM_WRITE_KEYS,
  PACKAGE_WRITE_KEYS,
  type EquipmentPackage,
  type EquipmentPackageItem,
  type PackageItemFields,
} from "../../model/packages/equipmentPackage";
import { ALL_PACKAGES_FILE_NAME, packageFileName, packageFileText } from "../../model/packages/packageFile";
import { importPackageFile } from "./importPackageFile";

const PACKAGE_COLUMNS = "id, user_id, name, ownership_name, owner_address, created_at";
const ITEM_COLUMNS = "id, package_id, name, category, quantity, catalog_item_id, catalog_ack_at, created_at";

type PackageFields = Partial<Pick<EquipmentPackage, "name" | "ownership_name" | "owner_address">>;

function failed(error: { message: string } | null): void {
  if (error) throw new Error(error.message);
}

const packageRow = (fields: Record<string, unknown>) =>
  pickAllowedFields(fields, { label: "equipment_packages.write", allowedKeys: PACKAGE_WRITE_KEYS });
const itemRow = (fields: Record<string, unknown>) =>
  pickAllowedFields(fields, { label: "equipment_package_items.write", allowedKeys: PACKAGE_ITEM_WRITE_KEYS });

async function listPackages(userId: string): Promise<EquipmentPackage[]> {
  const packages = await supabase.from("equipment_packages").select(PACKAGE_COLUMNS).eq("user_id", userId).order("created_at");
  failed(packages.error);
  const rows = (packages.data ?? []) as Omit<EquipmentPackage, "items">[];
  if (rows.length === 0) return [];
  const items = await supabase
    .from("equipment_package_items")
    .select(ITEM_COLUMNS)
    .in(
      "package_id",
      rows.map((row) => row.id),
    )
    .order("created_at");
  failed(items.error);
  return groupPackageItems(rows, (items.data ?? []) as EquipmentPackageItem[]);
}

async function saveJson(text: string, fileName: string): Promise<void> {
  try {
    await saveFile(new Blob([text], { type: "application/json" }), fileName, "application/json");
  } catch {
    // saveFile has already said why with its own toast.
  }
}

export function useEquipmentPackages() {
  const userId = useAuth().user?.id ?? null;
  const queryClient = useQueryClient();
  const query = useQuery({
    queryKey: equipmentPackagesKey,
    enabled: Boolean(userId),
    queryFn: () => listPackages(userId as string),
  });
  const packages = useMemo(() => query.data ?? [], [query.data]);
  const invalidate = () => queryClient.invalidateQueries({ queryKey: equipmentPackagesKey });
  const signedIn = () => {
    if (!userId) throw new Error("You must be signed in to keep gear packages");
    return userId;
  };
  const done = (text: string | null) => () => {
    void invalidate();
    if (text) toast.success(text);
  };
  const reportError = (error: Error) => toast.error(error.message);

  const createPackage = useMutation({
    mutationFn: async (name: string): Promise<EquipmentPackage> => {
      const { data, error } = await supabase
        .from("equipment_packages")
        .insert(packageRow({ user_id: signedIn(), name }))
        .select(PACKAGE_COLUMNS)
        .single();
      failed(error);
      return { ...(data as Omit<EquipmentPackage, "items">), items: [] };
    },
    onSuccess: done("Package created"),
    onError: reportError,
  });

  const updatePackage = async ({ id, ...fields }: { id: string } & PackageFields) => {
    const { error } = await supabase.from("equipment_packages").update(packageRow(fields)).eq("id", id);
    failed(error);
  };
  const renamePackage = useMutation({
    mutationFn: ({ id, name }: { id: string; name: string }) => updatePackage({ id, name }),
    onSuccess: done("Package renamed"),
    onError: reportError,
  });
  const updatePackageMeta = useMutation({
    mutationFn: updatePackage,
    onSuccess: done("Package updated"),
    onError: reportError,
  });

  // The items go with their package in the backend.
  const deletePackage = useMutation({
    mutationFn: async (id: string) => {
      const { error } = await supabase.from("equipment_packages").delete().eq("id", id);
      failed(error);
    },
    onSuccess: done("Package deleted"),
    onError: reportError,
  });

  const duplicatePackage = useMutation({
    mutationFn: async (id: string) => {
      const source = packages.find((pack) => pack.id === id);
      if (!source) throw new Error("Package not found");
      const { data, error } = await supabase
        .from("equipment_packages")
        .insert(
          packageRow({
            user_id: signedIn(),
            name: `${source.name} (copy)`,
            ownership_name: source.ownership_name,
            owner_address: source.owner_address,
          }),
        )
        .select("id")
        .single();
      failed(error);
      const copyId = (data as { id: string }).id;
      if (source.items.length === 0) return copyId;
      const copies = source.items.map((item) => itemRow({ ...item, package_id: copyId }));
      failed((await supabase.from("equipment_package_items").insert(copies)).error);
      return copyId;
    },
    onSuccess: done("Package duplicated"),
    // A copy whose items failed stays, so the list shows what was made.
    onError: (error: Error) => {
      void invalidate();
      reportError(error);
    },
  });

  const addItem = useMutation({
    mutationFn: async ({ packageId, item }: { packageId: string; item: PackageItemFields }) => {
      const row = itemRow({ ...item, catalog_item_id: item.catalog_item_id ?? null, package_id: packageId });
      const { data, error } = await supabase.from("equipment_package_items").insert(row).select(ITEM_COLUMNS).single();
      failed(error);
      return data as EquipmentPackageItem;
    },
    onSuccess: done("Item added"),
    onError: reportError,
  });
  const updateItem = useMutation({
    mutationFn: async ({ id, ...fields }: { id: string } & Partial<PackageItemFields>) => {
      const { error } = await supabase.from("equipment_package_items").update(itemRow(fields)).eq("id", id);
      failed(error);
    },
    onSuccess: done(null),
    onError: reportError,
  });
  const removeItem = useMutation({
    mutationFn: async (id: string) => {
      const { error } = await supabase.from("equipment_package_items").delete().eq("id", id);
      failed(error);
    },
    onSuccess: done("Item removed"),
    onError: reportError,
  });

  const exportSinglePackage = useCallback((pack: EquipmentPackage) => saveJson(packageFileText([pack]), packageFileName(pack.name)), []);
  const exportAll = useCallback((list: readonly EquipmentPackage[]) => saveJson(packageFileText(list), ALL_PACKAGES_FILE_NAME), []);

  const importPackages = useCallback(
    async (file: File) => {
      if (!userId) {
        toast.error("You must be signed in to keep gear packages");
        return;
      }
      await importPackageFile(await file.text(), userId);
      await queryClient.invalidateQueries({ queryKey: equipmentPackagesKey });
    },
    [queryClient, userId],
  );

  return {
    packages,
    isLoading: query.isLoading,
    isError: query.isError,
    isPending: [createPackage, renamePackage, updatePackageMeta, deletePackage, duplicatePackage, addItem, updateItem, removeItem].some(
      (mutation) => mutation.isPending,
    ),
    createPackage,
    renamePackage,
    deletePackage,
    duplicatePackage,
    addItem,
    updateItem,
    removeItem,
    updatePackageMeta,
    exportSinglePackage,
    exportAll,
    importPackages,
  };
}
