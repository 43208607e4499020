// The two ways a widget reads: a failed read fails the widget, or (where a widget reads several
// lists to combine them) a failed read counts as no rows.
type Answer<T> = PromiseLike<{ data: T | null; error: { message: string } | null }>;

export async function rowsOrThrow<T>(answer: Answer<T[]>): Promise<T[]> {
  const { data, error } = await answer;
  if (error) throw new Error(error.message);
  return data ?? [];
}

export async function rowsOrNone<T>(answer: Answer<T[]>): Promise<T[]> {
  const { data, error } = await answer;
  return error ? [] : (data ?? []);
}

export async function valueOrThrow<T>(answer: Answer<T>): Promise<T | null> {
  const { data, error } = await answer;
  if (error) throw new Error(error.message);
  return data ?? null;
}
