// A catalogue entry's category as a department label: the built-in label, else the value with a
// capital first letter.
import { buildDepartmentList, deptLabel } from "../../model/departments";

const BUILT_IN = buildDepartmentList([]);

export function catalogCategoryLabel(category: string | null | undefined): string {
  return deptLabel(BUILT_IN, category);
}
