// The types of registered-tailwind-properties.mjs.
import type { PluginCreator, Root } from 'postcss';

export function takeStartingValues(root: Root): Map<string, string>;
export const registeredTailwindProperties: PluginCreator<void>;
