import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, renderHook, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";

import type { UserDepartmentRow } from "../../model/departments";
import { useGearDepartments } from "../useGearDepartments";

const db = vi.hoisted(() => ({ rows: [] as UserDepartmentRow[], inserts: [] as unknown[], toasts: [] as string[] }));

vi.mock("sonner", () => ({ toast: { error: (text: string) => db.toasts.push(text) } }));
vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: { id: "u1" } }) }));
vi.mock("@/lib/backend/supabase", () => ({
  supabase: {
    from: () => ({
      select: () => ({ order: async () => ({ data: [...db.rows], error: null }) }),
      insert: (row: Omit<UserDepartmentRow, "id" | "created_at">) => ({
        select: () => ({
          single: async () => {
            db.inserts.push(row);
            const stored = { ...row, id: `d${db.rows.length + 1}`, created_at: `2026-01-0${db.rows.length + 1}` };
            db.rows.push(stored);
            return { data: stored, error: null };
          },
        }),
      }),
    }),
  },
}));

function mount() {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;
  return renderHook(() => useGearDepartments(), { wrapper });
}

beforeEach(() => Object.assign(db, { rows: [], inserts: [], toasts: [] }));

describe("useGearDepartments", () => {
  it("stores a typed department once by its slug and returns it for the same name in other spelling", async () => {
    const { result } = mount();
    await waitFor(() => expect(result.current.isLoading).toBe(false));
    const first = await act(() => result.current.addDepartment("Drone Team"));
    expect(first).toMatchObject({ value: "drone-team", label: "Drone Team", isCustom: true });
    await waitFor(() => expect(result.current.departments.map((department) => department.value)).toContain("drone-team"));
    const again = await act(() => result.current.addDepartment("drone team!"));
    expect(again.value).toBe("drone-team");
    expect(db.inserts).toEqual([{ user_id: "u1", value: "drone-team", label: "Drone Team" }]);
    expect(result.current.deptLabel("drone-team")).toBe("Drone Team");
  });

  it.each(["   ", "!!!"])("refuses the name %j", async (name) => {
    const { result } = mount();
    await waitFor(() => expect(result.current.isLoading).toBe(false));
    await act(() => expect(result.current.addDepartment(name)).rejects.toThrow("Department name required"));
    expect(db.toasts).toEqual(["Department name required"]);
    expect(db.inserts).toEqual([]);
  });
});
