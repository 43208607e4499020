// The baseline of the page benchmarks: the least a table page must do. It reads the same rows
// from the same backend with the backend client (?table=shots|strips|people|gear|documents, the
// backend, its key, the user's token and the project in the query) and draws them as one windowed
// plain list in a scroller named data-bench-scroller, group headers among the rows; the time of the
// frame after the first rows, from navigation start, goes to window.benchFirstRows. An edit is as
// cheap as it can be: "Add" (data-bench-add) puts a row on screen at once and writes it; each
// row's toggle (data-bench-toggle) flips its state on screen and writes it.
import { createClient } from "@supabase/supabase-js";
import { useVirtualizer } from "@tanstack/react-virtual";
import { useLayoutEffect, useRef, useState } from "react";
import { createRoot } from "react-dom/client";

declare global {
  interface Window {
    benchFirstRows?: number;
  }
}

const params = new URLSearchParams(window.location.search);
const table = params.get("table") ?? "shots";
const projectId = params.get("project") ?? "";
const client = createClient(params.get("backend") ?? "", params.get("key") ?? "", {
  global: { headers: { Authorization: `Bearer ${params.get("token") ?? ""}` } },
  auth: { persistSession: false, autoRefreshToken: false },
});

interface Line {
  key: string;
  header?: boolean;
  cells: string[];
  on?: boolean;
  added?: boolean;
  write?: (on: boolean) => PromiseLike<unknown>;
}

async function rows<T>(query: PromiseLike<{ data: T[] | null; error: { message: string } | null }>): Promise<T[]> {
  const { data, error } = await query;
  if (error) throw new Error(error.message);
  return data ?? [];
}

type Row = Record<string, unknown>;
const text = (value: unknown) => (value === null || value === undefined ? "" : String(value));

// Groups `items` under headers in the order of `groups`.
function grouped(
  groups: Row[],
  items: Row[],
  groupOf: (item: Row) => unknown,
  header: (group: Row) => string,
  line: (item: Row) => Line,
): Line[] {
  const byGroup = new Map<unknown, Row[]>();
  for (const item of items) byGroup.set(groupOf(item), [...(byGroup.get(groupOf(item)) ?? []), item]);
  return groups.flatMap((group) => [
    { key: `g-${text(group.id)}`, header: true, cells: [header(group)] },
    ...(byGroup.get(group.id) ?? []).map(line),
  ]);
}

const LOADERS: Record<string, () => Promise<Line[]>> = {
  async shots() {
    const [scenes, shots] = await Promise.all([
      rows<Row>(client.from("scenes").select("id, name").eq("project_id", projectId).order("position")),
      rows<Row>(
        client
          .from("shots")
          .select("id, shotlist_scene_id, shot_number, description, type, angle, movement, lens, status")
          .eq("project_id", projectId)
          .order("position"),
      ),
    ]);
    return grouped(
      scenes,
      shots,
      (shot) => shot.shotlist_scene_id,
      (scene) => text(scene.name),
      (shot) => ({
        key: text(shot.id),
        cells: [shot.shot_number, shot.description, shot.type, shot.angle, shot.movement, shot.lens].map(text),
        on: shot.status === "completed",
        write: (on) =>
          client
            .from("shots")
            .update({ status: on ? "completed" : "planned" })
            .eq("id", text(shot.id)),
      }),
    );
  },
  async strips() {
    const [days, strips] = await Promise.all([
      rows<Row>(client.from("shoot_days").select("id, label, date").eq("project_id", projectId).order("position")),
      rows<Row>(
        client
          .from("shoot_day_scenes")
          .select("shoot_day_id, scene_id, order_index, scenes(name, setting, time_of_day, page_eighths)")
          .eq("project_id", projectId)
          .order("order_index"),
      ),
    ]);
    return grouped(
      days,
      strips,
      (strip) => strip.shoot_day_id,
      (day) => `${text(day.label)} ${text(day.date)}`,
      (strip) => {
        const scene = (strip.scenes ?? {}) as Row;
        return {
          key: `${text(strip.shoot_day_id)}-${text(strip.scene_id)}`,
          cells: [scene.name, scene.setting, scene.time_of_day, scene.page_eighths].map(text),
        };
      },
    );
  },
  async people() {
    const [cast, crew] = await Promise.all([
      rows<Row>(
        client.from("project_cast").select("id, character_name, actor_name, email").eq("project_id", projectId).order("actor_name"),
      ),
      rows<Row>(client.from("project_crew").select("id, name, role, status, email").eq("project_id", projectId).order("name")),
    ]);
    return [
      { key: "cast", header: true, cells: ["Cast"] },
      ...cast.map((person) => ({ key: text(person.id), cells: [person.actor_name, person.character_name, person.email].map(text) })),
      { key: "crew", header: true, cells: ["Crew"] },
      ...crew.map((person) => ({
        key: text(person.id),
        cells: [person.name, person.role, person.email].map(text),
        on: person.status === "confirmed",
        write: (on: boolean) =>
          client
            .from("project_crew")
            .update({ status: on ? "confirmed" : "pending" })
            .eq("id", text(person.id)),
      })),
    ];
  },
  async gear() {
    const items = await rows<Row>(
      client
        .from("project_equipment")
        .select("id, name, category, quantity, status, ownership")
        .eq("project_id", projectId)
        .order("category")
        .order("name"),
    );
    const categories = [...new Set(items.map((item) => item.category))].map((category) => ({ id: category, name: category }));
    return grouped(
      categories,
      items,
      (item) => item.category,
      (category) => text(category.name),
      (item) => ({
        key: text(item.id),
        cells: [item.name, item.category, item.quantity, item.ownership].map(text),
        on: item.status === "confirmed",
        write: (on) =>
          client
            .from("project_equipment")
            .update({ status: on ? "confirmed" : "needed" })
            .eq("id", text(item.id)),
      }),
    );
  },
  async documents() {
    const [folders, documents] = await Promise.all([
      rows<Row>(client.from("document_folders").select("id, name").eq("project_id", projectId).order("name")),
      rows<Row>(
        client
          .from("documents")
          .select("id, title, type, folder_id, is_pinned, updated_at")
          .eq("project_id", projectId)
          .order("updated_at", { ascending: false }),
      ),
    ]);
    return [
      ...folders.map((folder) => ({ key: text(folder.id), cells: [folder.name, "folder"].map(text) })),
      ...documents.map((document) => ({
        key: text(document.id),
        cells: [document.title, document.type].map(text),
        on: document.is_pinned === true,
        write: (on: boolean) => client.from("documents").update({ is_pinned: on }).eq("id", text(document.id)),
      })),
    ];
  },
};

function List({ initial }: { initial: Line[] }) {
  const [lines, setLines] = useState(initial);
  const scroller = useRef<HTMLDivElement>(null);
  const windowed = useVirtualizer({
    count: lines.length,
    getScrollElement: () => scroller.current,
    estimateSize: (i) => (lines[i]?.header ? 55 : 52),
    overscan: 8,
  });
  useLayoutEffect(() => {
    requestAnimationFrame(() => (window.benchFirstRows = performance.now()));
  }, []);
  const add = () => {
    const at = lines.findIndex((line) => !line.header);
    setLines([...lines.slice(0, at), { key: `new-${performance.now()}`, cells: ["New"], added: true }, ...lines.slice(at)]);
  };
  const toggle = (index: number) => {
    const line = lines[index] as Line;
    void line.write?.(!line.on);
    setLines(lines.map((other, i) => (i === index ? { ...other, on: !other.on } : other)));
  };
  return (
    <>
      <button type="button" data-bench-add onClick={add}>
        Add
      </button>
      <div ref={scroller} data-bench-scroller style={{ height: 800, overflow: "auto" }}>
        <div style={{ height: windowed.getTotalSize(), position: "relative" }}>
          {windowed.getVirtualItems().map((item) => {
            const line = lines[item.index] as Line;
            return (
              <div
                key={line.key}
                data-bench-row={line.header ? undefined : ""}
                data-bench-new={line.added ? "" : undefined}
                style={{
                  position: "absolute",
                  top: item.start,
                  height: item.size,
                  left: 0,
                  right: 0,
                  display: "flex",
                  gap: 12,
                  alignItems: "center",
                }}
              >
                {line.header ? <strong>{line.cells[0]}</strong> : line.cells.map((cell, i) => <span key={i}>{cell}</span>)}
                {line.write && (
                  <button type="button" data-bench-toggle={line.on ? "on" : "off"} onClick={() => toggle(item.index)}>
                    {line.on ? "Done" : "Open"}
                  </button>
                )}
              </div>
            );
          })}
        </div>
      </div>
    </>
  );
}

const load = LOADERS[table];
if (!load) throw new Error(`no table "${table}"`);
void load().then((lines) => createRoot(document.getElementById("root") as HTMLElement).render(<List initial={lines} />));
