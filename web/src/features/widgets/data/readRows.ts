// A widget's reads: a failed read fails the widget (it shows the error with a retry), so a
// failure is never drawn as an empty project.
type Answer<T> = PromiseLike<{ data: T | null; error: { message: string } | null }>;

export async function rowsOrThrow<T>(answer: Answer<T[]>): Promise<T[]> {
  const { data, error } = await answer;
  if (error) throw new Error(error.message);
  return data ?? [];
}

export async function valueOrThrow<T>(answer: Answer<T>): Promise<T | null> {
  const { data, error } = await answer;
  if (error) throw new Error(error.message);
  return data ?? null;
}
