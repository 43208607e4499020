// Column lists of the tables page's four demos.
import type { ColumnDef } from "@tanstack/react-table";

import {
  ActionCell,
  BadgeCell,
  ChipCell,
  DateCell,
  ImageCell,
  MultiChipCell,
  NumberCell,
  StatusCell,
  TextCell,
  ToggleCell,
  UserCell,
} from "@/components/table/cells";
import type { Tone } from "@/components/primitives/tonePalette";
import type { CallRow, GearRow, SampleShot, VarietyRow } from "../model/tableSamples";

const SHOT_TYPE_TONES: Readonly<Record<string, Tone>> = {
  WIDE: "accent",
  MEDIUM: "success",
  "CLOSE-UP": "warning",
  OTS: "info",
  INSERT: "neutral",
  "TWO-SHOT": "success",
  DOLLY: "neutral",
  OVERHEAD: "scene-night",
};

export const SHOT_COLUMNS: ColumnDef<SampleShot>[] = [
  { id: "status", header: "Status", size: 80, enableSorting: false, cell: ({ row }) => <StatusCell value={row.original.status} /> },
  { accessorKey: "shot", header: "Shot", size: 80, cell: ({ row }) => <TextCell value={row.original.shot} /> },
  {
    accessorKey: "day",
    header: "Day",
    size: 70,
    cell: ({ row }) => <NumberCell value={row.original.day} format="integer" align="center" />,
  },
  {
    accessorKey: "description",
    header: "Description",
    size: 480,
    cell: ({ row }) => <TextCell value={row.original.description} maxWidth={420} />,
  },
  {
    accessorKey: "type",
    header: "Type",
    size: 140,
    cell: ({ row }) => <ChipCell value={row.original.type} toneByValue={SHOT_TYPE_TONES} />,
  },
];

const GEAR_PALETTES: Readonly<Record<string, Tone>> = {
  Camera: "accent",
  Lens: "info",
  Lighting: "warning",
  Grip: "neutral",
  Sound: "success",
  Power: "danger",
};

export const GEAR_COLUMNS: ColumnDef<GearRow>[] = [
  { accessorKey: "id", header: "ID", size: 100, cell: ({ row }) => <TextCell value={row.original.id} /> },
  {
    accessorKey: "category",
    header: "Category",
    size: 120,
    cell: ({ row }) => <BadgeCell value={row.original.category} paletteByValue={GEAR_PALETTES} />,
  },
  { accessorKey: "name", header: "Name", size: 280, cell: ({ row }) => <TextCell value={row.original.name} maxWidth={260} /> },
  { accessorKey: "serial", header: "Serial", size: 140, cell: ({ row }) => <TextCell value={row.original.serial} /> },
  {
    accessorKey: "weight",
    header: "Weight",
    size: 110,
    cell: ({ row }) => <NumberCell value={row.original.weight} format="weight" decimals={1} />,
  },
  {
    accessorKey: "replacement",
    header: "Replacement",
    size: 140,
    cell: ({ row }) => <NumberCell value={row.original.replacement} format="currency" decimals={0} />,
  },
  { accessorKey: "available", header: "Avail.", size: 80, cell: ({ row }) => <ToggleCell value={row.original.available} /> },
  {
    accessorKey: "inspected",
    header: "Inspected",
    size: 130,
    cell: ({ row }) => <DateCell value={row.original.inspected} format="relative" />,
  },
];

const BADGE_PALETTES: Readonly<Record<string, Tone>> = { Camera: "accent", Lens: "info", Power: "danger", Sound: "success" };
const CHIP_TONES: Readonly<Record<string, Tone>> = { Day: "scene-day", Night: "scene-night", Dusk: "scene-dusk", Dawn: "scene-dawn" };

export const VARIETY_COLUMNS: ColumnDef<VarietyRow>[] = [
  { accessorKey: "text", header: "TextCell", size: 160, cell: ({ row }) => <TextCell value={row.original.text} /> },
  { accessorKey: "count", header: "NumberCell", size: 110, cell: ({ row }) => <NumberCell value={row.original.count} format="integer" /> },
  {
    accessorKey: "price",
    header: "Currency",
    size: 120,
    cell: ({ row }) => <NumberCell value={row.original.price} format="currency" decimals={2} />,
  },
  { accessorKey: "due", header: "DateCell", size: 130, cell: ({ row }) => <DateCell value={row.original.due} format="relative" /> },
  { accessorKey: "status", header: "StatusCell", size: 90, cell: ({ row }) => <StatusCell value={row.original.status} /> },
  { accessorKey: "active", header: "ToggleCell", size: 90, cell: ({ row }) => <ToggleCell value={row.original.active} /> },
  {
    accessorKey: "badge",
    header: "BadgeCell",
    size: 110,
    cell: ({ row }) => <BadgeCell value={row.original.badge} paletteByValue={BADGE_PALETTES} />,
  },
  {
    accessorKey: "chip",
    header: "ChipCell",
    size: 100,
    cell: ({ row }) => <ChipCell value={row.original.chip} toneByValue={CHIP_TONES} />,
  },
  {
    accessorKey: "tags",
    header: "MultiChipCell",
    size: 180,
    cell: ({ row }) => <MultiChipCell value={row.original.tags} maxVisible={2} />,
  },
  {
    id: "thumb",
    header: "ImageCell",
    size: 80,
    enableSorting: false,
    cell: ({ row }) => <ImageCell src={row.original.thumb} alt="Thumb" />,
  },
  { id: "user", header: "UserCell", size: 200, enableSorting: false, cell: ({ row }) => <UserCell value={row.original.user} /> },
  {
    id: "actions",
    header: "ActionCell",
    size: 100,
    enableSorting: false,
    cell: ({ row }) => (
      <ActionCell
        actions={[
          { label: "Edit", onSelect: () => console.info("edit", row.original.id) },
          { label: "Duplicate", onSelect: () => console.info("dup", row.original.id) },
          { label: "Delete", destructive: true, onSelect: () => console.info("del", row.original.id) },
        ]}
      />
    ),
  },
];

export const CALL_COLUMNS: ColumnDef<CallRow>[] = [
  { id: "status", header: "Status", size: 70, enableSorting: false, cell: ({ row }) => <StatusCell value={row.original.status} /> },
  { accessorKey: "time", header: "Time", size: 80, cell: ({ row }) => <TextCell value={row.original.time} /> },
  { accessorKey: "scene", header: "Scene", size: 280, cell: ({ row }) => <TextCell value={row.original.scene} maxWidth={240} /> },
  { id: "cast", header: "Cast", size: 200, cell: ({ row }) => <MultiChipCell value={row.original.cast} defaultTone="accent" /> },
];
